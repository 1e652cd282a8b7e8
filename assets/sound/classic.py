from foley import *


@sound("classic/door", level=-21)
def door():
    # An old door pushed open on stiff hinges, and its knob against the wall.
    hinge = saw((150, 230, 190), 0.55, jitter=0.12).band(1000, q=6).shaped(0, 1, 0.5, 0)
    return mix(0.45 * hinge, wood(150).at(0.5), 0.4 * latch()).room(0.6)


def bone():
    return wood(between(900, 1900), 0.04)


def crow():
    caw = throat("aar", (520, 610, 470), 0.26, growl=0.6, breath=0.35, size=0.5)
    return caw.shaped(0, 1, 0.9, 0.6, 0).high(300)


def cricket(hertz):
    chirp = sine(hertz, 0.05).rough(90, 0.9).shaped(0, 1, 1, 0)
    return mix(*(chirp.at(0.07 * pulse) for pulse in range(3)))


@sound("classic/day", level=-30, loop=True)
def day():
    # Wind along the empty road, and now and then a crow far off.
    def side():
        wind = noise(14).band((380, 620, 480, 700, 420, 380), 0.6).rough(0.25, 0.55)
        gusts = noise(14).band((1600, 2400, 1800, 1600), 1.2).rough(0.4, 0.8)
        caws = mix(*(between(0.6, 1) * crow().at(between(0.5, 12.5)) for _ in range(4)))
        return mix(wind, 0.25 * gusts, 0.8 * caws.room(0.9, 0.4, 2500)).crossfaded(1)

    return side(), side()


@sound("classic/night", level=-30, loop=True)
def night():
    # Crickets in the verge, a low wind, and the odd groan a long way down the road.
    def side():
        wind = noise(14).band((260, 340, 300, 260), 0.7).rough(0.2, 0.5)
        crickets = mix(*(between(0.2, 0.45) * cricket(between(4200, 4800)).at(between(0, 13.5)) for _ in range(40)))
        groan = throat("ouo", (95, 110, 80), 1.1, growl=0.7, breath=0.3).shaped(0, 1, 0.8, 0).low(700)
        return mix(wind, crickets, 0.12 * groan.at(between(2, 11)).room(1.2, 0.5, 1500)).crossfaded(1)

    return side(), side()


@family("classic/barricade_wood", 3, level=-23)
def barricade_wood():
    # Fists and teeth on the planks: a dull knock, and the boards answer.
    return mix(wood(between(160, 220), 0.2), 0.6 * thud(between(90, 120), 0.18), 0.3 * rustle(0.12)).room(0.3, 0.15)


@family("classic/barricade_stone", 3, level=-24)
def barricade_stone():
    grit = scatter(lambda: stone(between(1600, 2600), 0.03), 4, 0.15)
    return mix(0.8 * thud(between(80, 100), 0.2), stone(between(500, 700), 0.14), 0.4 * grit.at(0.03))


@family("classic/barricade_iron", 3, level=-24)
def barricade_iron():
    # Sheet iron struck and rattling in its frame.
    rattle = scatter(lambda: metal(between(700, 1100), 0.08), 5, 0.25)
    return mix(metal(between(220, 300), 0.5), 0.5 * thud(110, 0.12), 0.3 * rattle.at(0.04)).room(0.3, 0.15)


@family("classic/spikes", 3, level=-23)
def spikes():
    # A zombie walks onto the stakes: a wet stab and the wood creaks under it.
    return mix(splat(0.2), 0.5 * wood(between(240, 320), 0.12).at(0.02), 0.35 * bone().at(0.05)).room(0.25, 0.12)


@family("classic/saw", 2, level=-21)
def saw_bite():
    # The blade bites: its whine drops as it drags, metal grinds, and it spins up again.
    whine = saw((1500, 1100, 1300, 1500), 0.45, 0.02).band((2600, 1800, 2400), 3).shaped(0, 1, 0.8, 0.6, 0)
    grind = noise(0.4).band(3800, 1.2).rough(45, 0.7).shaped(0, 1, 0.6, 0)
    return mix(0.6 * whine, 0.5 * grind, 0.6 * splat(0.18), 0.3 * bone().at(0.06)).room(0.3, 0.15)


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
