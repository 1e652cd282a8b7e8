"""The battle's countdown: three strokes on a gong that rise, and a horn for the start; and the covers: their hits,
the way each breaks, the fire that takes a fuel drum and its blast."""

from foley import *


def stroke(name, seconds):
    # A hammered plate under the note, so that it carries over the gunfire that follows.
    return mix(ring(note(name), seconds, (1, 2.02, 2.98, 4.16)).driven(1.6), 0.5 * metal(note(name) * 3, 0.3),
               0.6 * thud(90, 0.12)).room(0.5, 0.2)


@sound("battle/counter3", level=-21)
def counter3():
    return stroke("a3", 0.8)


@sound("battle/counter2", level=-21)
def counter2():
    return stroke("d4", 0.8)


@sound("battle/counter1", level=-21)
def counter1():
    return stroke("f#4", 0.8)


@sound("battle/fight", level=-17)
def fight():
    call = mix(horn("d4", 0.9), 0.8 * horn("a4", 0.9), 0.5 * horn("d5", 0.7).at(0.12))
    return mix(call, stroke("d5", 1.2), 0.5 * blast(0.6)).room(0.9, 0.3)


# The covers stand in the open, nearer than the base's walls: short and dry, with little room.
@sound("battle/cover_hit_wood", level=-23)
def cover_hit_wood():
    crack = crackle(0.08, (3200, 900)).band(2400, 0.9).struck()
    return mix(wood(between(220, 250), 0.18), 0.6 * crack, 0.35 * thud(120, 0.1)).room(0.2, 0.1)


@sound("battle/cover_hit_metal", level=-24)
def cover_hit_metal():
    ping = metal(1150, 0.35).driven(1.3)
    return mix(ping, 0.6 * metal(430, 0.5), 0.3 * thud(140, 0.08)).room(0.25, 0.12)


@sound("battle/cover_hit_drum", level=-24)
def cover_hit_drum():
    # A hollow drum, half full: a low ring and the slosh inside.
    slosh = noise(0.35).band((700, 380), 1.2).shaped(0, 0.8, 1, 0.5, 0.2, 0)
    return mix(ring(110, 0.7, (1, 1.58, 2.31)).driven(1.4), 0.5 * metal(620, 0.2), 0.4 * slosh.at(0.05)).room(0.3)


@sound("battle/cover_break_wood", level=-18)
def cover_break_wood():
    snap = crackle(0.25, (3500, 600)).band(2000, 0.7).struck().driven(3)
    boards = scatter(lambda: wood(between(150, 420), between(0.1, 0.2)), 8, 0.55)
    return mix(snap, 0.7 * thud(95, 0.25), 0.8 * boards.at(0.06), 0.4 * rustle(0.4).at(0.2)).room(0.5, 0.2)


@sound("battle/cover_break_metal", level=-18)
def cover_break_metal():
    fall = mix(metal(210, 0.9), 0.6 * metal(340, 0.7).at(0.12), 0.7 * thud(70, 0.35).at(0.1))
    rattle = scatter(lambda: metal(between(600, 1800), between(0.08, 0.2)), 6, 0.5)
    return mix(fall, 0.5 * rattle.at(0.25), 0.3 * scrape((900, 1500), 0.3)).room(0.6, 0.25)


@sound("battle/cover_ignite", level=-21)
def cover_ignite():
    return mix(whoosh(300, 0.5, q=1.2), 0.7 * fire(1.4).shaped(0, 1, 0.9, 0.6, 0.4, 0.2, 0), 0.4 * metal(160, 0.3))


@sound("battle/cover_blast", level=-12)
def cover_blast():
    # The drum's blast throws its own steel about.
    shrapnel = scatter(lambda: metal(between(500, 2200), between(0.05, 0.15)), 14, 1.0)
    return (blast(2.2) + 0.2 * shrapnel.at(0.2) + 0.3 * fire(1.6).at(0.3)).room(1.5, 0.35, 2400)
