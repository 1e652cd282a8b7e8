"""The car ride: the engine, the wheels in the dirt, crashes, the dead on the bonnet, and the end of the car."""

from foley import *


def engine(hertz, seconds):
    """A tired four-cylinder at `hertz` firings a second, or gliding through several: a buzz through a rusty
    silencer."""
    glide = hertz if isinstance(hertz, tuple) else (hertz,)
    top = max(glide)
    firing = saw(glide, seconds, 0.012).low(top * 5).rough(top / 2, 0.5)
    rumble = sine(tuple(h / 2 for h in glide), seconds).driven(2)
    hiss = noise(seconds).band(top * 9, 1.2).rough(top, 0.8)
    return mix(firing, 0.7 * rumble, 0.12 * hiss)


@sound("ride/engine_start", level=-19)
def engine_start():
    crank = mix(*(0.8 * thud(70, 0.12).at(0.11 * n) + 0.3 * latch(900, 0.04).at(0.11 * n) for n in range(6)))
    catch = engine((14, 30, 46, 38, 34), 0.75).shaped(0, 1, 1, 0.8, 0.75)
    return mix(crank.low(2500), catch.at(0.62)).room(0.25, 0.12)


@sound("ride/engine_loop", level=-24, loop=True)
def engine_loop():
    return engine(34, 2.4).crossfaded(0.4)


@sound("ride/engine_stop", level=-21)
def engine_stop():
    run_down = engine((34, 26, 16, 9), 0.9).shaped(1, 0.9, 0.6, 0.2, 0)
    return mix(run_down, 0.4 * latch(1200, 0.05).at(0.85), 0.3 * thud(60, 0.2).at(0.8))


@sound("ride/dirt", level=-27, loop=True)
def dirt():
    spray = noise(2.4).band(1300, 0.7).rough(40, 0.8)
    pebbles = crackle(2.4, 40).band(2800, 1)
    return mix(spray, 0.5 * pebbles).crossfaded(0.4)


# Played at a fifth of its level, under the thud of what was hit.
@family("ride/crash", [(230, 0.5), (310, 0.4), (180, 0.6), (270, 0.45)], level=-6)
def crash(hertz, seconds):
    dent = metal(hertz, seconds) + 0.8 * thud(85, 0.2)
    glass = 0.25 * scatter(lambda: latch(between(3000, 4500), 0.05), 6, seconds * 0.7)
    return mix(dent.driven(2.5), glass).room(0.3, 0.15)


@family("ride/body", 3, level=-20)
def body():
    return mix(thud(between(75, 95), 0.3), 0.8 * splat(0.3), 0.3 * wood(between(140, 190), 0.12).at(0.02))


@family("ride/body_fall", [(80,), (65,), (95,)], level=-26)
def body_fall(hertz):
    return mix(thud(hertz, 0.25), 0.4 * rustle(0.18), 0.3 * wood(hertz * 2, 0.08).at(0.05))


@sound("ride/box", level=-20)
def box():
    return mix(wood(210, 0.2), 0.8 * scatter(lambda: wood(between(300, 600), 0.08), 7, 0.35), 0.5 * thud(100, 0.15))


@sound("ride/explosion", level=-12)
def explosion():
    return mix(blast(2.2), 0.5 * fire(1.6).shaped(0, 1, 0.6, 0).at(0.1),
               0.4 * scatter(lambda: metal(between(300, 800), 0.3), 8, 1.4).at(0.08)).room(0.6, 0.2, 2500)
