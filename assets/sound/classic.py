from foley import *


@sound("classic/door", level=-21)
def door():
    # An old door pushed open on stiff hinges, and its knob against the wall.
    hinge = saw((150, 230, 190), 0.55, jitter=0.12).band(1000, q=6).shaped(0, 1, 0.5, 0)
    return mix(0.45 * hinge, wood(150).at(0.5), 0.4 * latch()).room(0.6)


@sound("classic/meet_friends", level=-24)
def meet_friends():
    # A stranger's two-note whistle across the road: we mean no harm.
    first = sine((1480, 1560), 0.22, jitter=0.004).shaped(0, 1, 0.9, 0)
    second = sine((1180, 1110), 0.32, jitter=0.004).shaped(0, 1, 0.8, 0)
    return mix(0.5 * first, 0.5 * second.at(0.3)).room(0.7)


@sound("classic/meet_hostile", level=-20)
def meet_hostile():
    # A rifle's bolt worked in the dark, and a gruff shout to halt.
    bolt = mix(latch(1400), 0.8 * metal(700, 0.2).at(0.06), 0.9 * latch(2100).at(0.22))
    shout = throat("ao", (150, 130), 0.45, growl=0.5, size=1.1).shaped(0, 1, 0.8, 0)
    return mix(bolt, 0.6 * shout.at(0.45)).room(0.5)


@sound("classic/trade", level=-24)
def trade():
    # The bullets counted out in a bag, and the gun handed over.
    clinks = scatter(lambda: metal(between(1800, 2600), 0.1), 7, 0.45)
    return mix(0.6 * rustle(0.4), clinks, 0.7 * wood(200).at(0.55)).room(0.4)
