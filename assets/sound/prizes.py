from foley import *


@sound("lootbox/locks", level=-23)
def locks():
    rattle = mix(*(0.5 * wood(between(170, 230)).at(0.09 * n) for n in range(4)))
    return mix(rattle, latch(1500).at(0.36), latch(1900).at(0.45), 0.5 * metal(950, 0.35).at(0.46)).room(0.4, 0.2)


@sound("lootbox/open", level=-20)
def lid():
    creak = saw((190, 330, 420), 0.2, jitter=0.1).band(1300, q=5).shaped(0, 1, 0.6, 0)
    return mix(thud(85, 0.35), 0.8 * wood(150), 0.4 * creak, 0.4 * scatter(wood, 5, 0.4).at(0.15)).room(0.6)


@sound("lootbox/wooh1", level=-25)
def burst():
    return whoosh(600, 0.45).room(0.5)


@sound("lootbox/wooh2", level=-25)
def leap():
    return whoosh(1400, 0.35, 3).room(0.5)


@sound("lootbox/chorus", level=-21)
def chorus():
    voices = (throat("aaa", note(name) * detune, 1.5) for name in ("d4", "f#4", "a4", "d5") for detune in (0.996, 1.004))
    bells = mix(*(chime(name).at(0.07 * n) for n, name in enumerate(("d6", "f#6", "a6"))))
    return (mix(*voices).shaped(0, 1, 0.9, 0.5, 0).peaking_at() + 0.3 * bells).room(1.5, 0.4)


@sound("lottery/took", level=-28)
def peg():
    return wood(620, 0.05) + 0.4 * latch(2300, 0.03)


@sound("lottery/blank", level=-23)
def blank():
    return mix(horn("f3", 0.3), horn("e3", 0.3).at(0.28), horn("eb3", 0.8).at(0.56)).low(1400).room(0.6)


@sound("wanted/page", level=-29)
def page():
    return rustle(0.22) + 0.4 * whoosh(1800, 0.18)
