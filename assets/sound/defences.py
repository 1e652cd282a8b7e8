"""The defences, the generator and the lift."""

import numpy as np

from foley import *


@sound("defence/take", level=-25)
def take():
    return mix(0.6 * scrape((500, 900), 0.16), 0.7 * wood(330, 0.1), 0.5 * whoosh(700, 0.2).at(0.04))


@sound("defence/hit_wood", level=-23)
def hit_wood():
    return mix(wood(190, 0.22), 0.5 * thud(105, 0.16), 0.3 * wood(310, 0.1).at(0.06)).room(0.3, 0.15)


@sound("defence/hit_stone", level=-24)
def hit_stone():
    return mix(stone(650, 0.16), 0.6 * thud(95, 0.16), 0.25 * scatter(lambda: stone(2000, 0.04), 5, 0.22).at(0.05))


@sound("defence/hit_metal", level=-24)
def hit_metal():
    return (metal(290, 0.55) + 0.4 * thud(120, 0.12)).driven(1.5).room(0.3, 0.15)


@sound("defence/break_wood", level=-17)
def break_wood():
    splinters = crackle(0.35, (2500, 300)).band(1700, 0.8).struck().driven(4)
    planks = scatter(lambda: wood(between(170, 520), 0.16), 12, 0.7)
    return mix(splinters, 0.8 * wood(140, 0.3), 0.6 * thud(80, 0.3), 0.7 * planks.at(0.1)).room(0.6)


@sound("defence/break_stone", level=-17)
def break_stone():
    rubble = scatter(lambda: stone(between(400, 1900), between(0.06, 0.16)), 36, 1.0)
    rumble = noise(1.3).low(260).rough(30, 0.6).struck(0.01)
    return mix(0.7 * thud(65, 0.45), stone(500, 0.25), 0.8 * rumble, 0.9 * rubble.at(0.05)).room(0.7)


@sound("defence/break_metal", level=-18)
def break_metal():
    bending = saw((210, 150, 170, 95), 0.45, 0.08).band((1300, 700), 5).shaped(0, 1, 0.7, 0)
    scrap = scatter(lambda: metal(between(350, 1400), between(0.15, 0.4)), 9, 0.7)
    return mix(metal(170, 1.0), 0.6 * thud(85, 0.3), 0.4 * bending, 0.7 * scrap.at(0.2)).room(0.7)


@sound("defence/mine_arm", level=-24)
def mine_arm():
    beep = sine(2350, 0.06).driven(1.5).shaped(0, 1, 1, 1, 1, 1, 0)
    return mix(latch(1500, 0.09), *(0.3 * beep.at(time) for time in (0.14, 0.34, 0.48, 0.58)))


@sound("defence/mine_blast", level=-12)
def mine_blast():
    earth = scatter(lambda: stone(between(600, 2400), 0.06), 30, 1.2)
    return (blast(2.0) + 0.15 * earth.at(0.35)).room(1.6, 0.35, 2200)


@sound("defence/zap", level=-23)
def zap():
    arc = saw(100, 0.38, 0.06).high(700).driven(5).rough(60, 0.8)
    sparks = crackle(0.38, 900).band(4500, 0.8).driven(4)
    snap = sine((4200, 900, 300), 0.07).struck()
    return (arc + 0.7 * sparks).shaped(1, 1, 0.6, 0.8, 0.3, 0).low(9000) + 0.6 * snap


@sound("defence/ignite", level=-21)
def ignite():
    return whoosh(380, 0.4, q=0.9) + 0.8 * fire(1.1).shaped(0, 1, 0.8, 0.5, 0.3, 0.15, 0)


@sound("defence/douse", level=-24)
def douse():
    steam = noise(1.2).band((5200, 3600, 2800), 1.1).low(9000).rough(25, 0.3).shaped(0, 1, 0.7, 0.5, 0.3, 0.2, 0.1, 0)
    return mix(steam, 0.5 * whoosh(300, 0.25), 0.5 * crackle(1.0, (120, 10)).band(2400), 0.4 * wood(240))


@sound("defence/turret_shot", level=-20)
def turret_shot():
    bark = mix(noise(0.16).band((1500, 600, 400), 1).struck(), 0.7 * noise(0.03).struck(), 0.6 * thud(125, 0.14))
    return (bark.driven(3) + 0.25 * metal(930, 0.16).at(0.03)).room(0.5, 0.3)


def motor(hertz, seconds):
    return saw(hertz, seconds, 0.01).band(900, 1.2).rough(40, 0.25).shaped(0, 1, 1, 1, 1, 1, 0)


@sound("defence/turret_reload", level=-24, length=1.0)
def turret_reload():
    feed = (0.45 * latch(2300, 0.04).at(0.2 + 0.06 * n) for n in range(8))
    return mix(latch(1000, 0.12), 0.25 * motor((140, 260, 280, 200), 0.6).at(0.12), *feed, latch(800, 0.16).at(0.78))


FIRINGS_PER_SECOND = 24


def engine(rates, seconds, misfires=0.0):
    """One cylinder, whose firings per second pass through `rates`."""
    firings, time = [], 0
    while time < seconds - 1e-6:
        rate = np.interp(time, np.linspace(0, seconds, len(rates)), rates)
        exhaust = thud(62 + rate, 0.09) + 0.6 * noise(0.06).band(420, 1.5).struck(0.002)
        strength = 0.2 if between(0, 1) < misfires else between(0.75, 1) * (1 if len(firings) % 2 else 0.7)
        firings.append((strength * exhaust + 0.12 * latch(1500, 0.03).at(0.018)).at(time))
        time += 1 / rate
    return mix(*firings)


def pull_cord():
    return 0.8 * scrape((500, 1500, 1900), 0.32) + 0.4 * latch(1300) + 0.3 * scrape((1700, 700), 0.2).at(0.36)


@sound("generator/run", level=-31, loop=True)
def run():
    return engine([FIRINGS_PER_SECOND], 3).wrapped(3) + 0.06 * saw(4 * FIRINGS_PER_SECOND, 3).wrapped(3)


@sound("generator/stop", level=-21)
def stop():
    dying = engine([FIRINGS_PER_SECOND, 15, 9, 5, 3], 1.5, misfires=0.2).shaped(1, 0.9, 0.7, 0.4)
    return mix(dying, 0.3 * metal(240, 0.4).at(1.5), 0.15 * noise(0.7).band(3000).struck(0.05).at(1.45))


@sound("generator/good_start", level=-22, length=1.6)
def good_start():
    catching = engine([7, 10, 22, 32, 28, FIRINGS_PER_SECOND], 1.4).shaped(0.5, 0.8, 1, 1, 0.7, 0.5)
    return pull_cord() + catching.at(0.2)


@sound("generator/bad_start", level=-23)
def bad_start():
    coughing = engine([9, 13, 8, 4], 0.8, misfires=0.4).shaped(0.6, 0.8, 0.3)
    return mix(pull_cord(), coughing.at(0.18), 0.2 * metal(260, 0.25).at(0.98))


@sound("house/lift", level=-26)
def lift():
    door = 0.5 * scrape((500, 800), 0.22) + 0.7 * latch(600, 0.14).at(0.2)
    return mix(door, 0.3 * motor((60, 105, 110, 70), 0.7).at(0.2), 0.4 * chime("a5", 0.7).at(0.8)).room(0.4)
