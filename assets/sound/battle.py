"""The battle's countdown: three strokes on a gong that rise, and a horn for the start."""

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
