"""The city building: its doors, its stairs and the piles that the squad searches."""

from foley import *


@sound("building/door", level=-22)
def door():
    creak = saw((170, 250, 200), 0.45, jitter=0.12).band(1100, q=5).shaped(0, 1, 0.6, 0)
    return mix(0.5 * latch(1500).at(0.02), 0.4 * creak.at(0.05), wood(160, 0.2).at(0.46), 0.4 * thud(90).at(0.47)).room(
        0.6
    )


@sound("building/stairs", level=-27)
def stairs():
    steps = mix(*(thud(between(100, 140), 0.1).at(0.16 * i) + 0.4 * wood(between(220, 300), 0.08).at(0.16 * i) for i in range(6)))
    return steps.room(0.5)


@sound("building/loot", level=-23)
def loot():
    rummage = scatter(lambda: mix(rustle(between(0.05, 0.1)), 0.3 * wood(between(300, 600), 0.05)), 9, 0.5)
    return mix(rummage, 0.5 * scrape((800, 1400), 0.14).at(0.3), 0.6 * latch(2200).at(0.55)).room(0.3)
