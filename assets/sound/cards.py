"""The card table: cards laid down and shuffled, chips, the hand's panel, healing and the trophies."""

from foley import *


def card_slap(hertz):
    return mix(0.6 * noise(0.05).band(hertz, q=1.2).shaped(1, 0.3, 0), 0.5 * wood(hertz / 5, 0.05))


@family("cards/drop", 3, level=-27)  # a card laid on the felt
def drop():
    return card_slap(between(2300, 3300)) + 0.3 * rustle(0.06)


@sound("cards/shuffle", level=-28)
def shuffle():
    riffle = mix(*(0.5 * card_slap(between(2600, 3600)).at(0.025 * n + between(0, 0.008)) for n in range(26)))
    return mix(riffle, 0.4 * rustle(0.3).at(0.6), card_slap(2200).at(0.95)).room(0.3, 0.15)


def clack(hertz):
    return mix(ring(hertz, 0.12, (1, 2.7, 5.1)), 0.6 * stone(hertz * 2, 0.05))


@sound("cards/chip", level=-26)
def chip():
    return mix(clack(1900), 0.6 * clack(2100).at(0.07), 0.3 * clack(2000).at(0.12)).room(0.2, 0.1)


@sound("cards/chip_lost", level=-26)
def chip_lost():
    return mix(whoosh(900, 0.3, q=1.5), 0.5 * clack(1500).at(0.02)).room(0.3, 0.15)


@sound("cards/hand", level=-30)
def hand():
    return whoosh(1100, 0.22, q=1) + 0.4 * rustle(0.12).at(0.05)


@sound("cards/heal", level=-24)
def heal():
    return (chime("a5", 0.5) + 0.7 * chime("d6", 0.6).at(0.09) + 0.3 * rustle(0.15)).room(0.6, 0.25)


@sound("cards/repair", level=-24)
def repair():
    taps = mix(*(0.7 * metal(1100 + 90 * n, 0.15).at(0.11 * n) for n in range(3)))
    return mix(taps, 0.5 * latch(2200, 0.05).at(0.36)).room(0.4, 0.2)


@sound("cards/trophy", level=-22)
def trophy():
    notes = "d5 f#5 a5 d6".split()
    shine = mix(*(chime(name, 1.0).at(0.09 * index) for index, name in enumerate(notes)))
    return (shine + 0.2 * scatter(lambda: ring(between(3000, 5200), 0.3, (1, 2.4)), 10, 0.8).at(0.2)).room(1.0, 0.3)


@sound("cards/click", level=-27)  # the card table's own buttons: a fingertip on a card's edge
def click():
    return mix(card_slap(3400), 0.4 * latch(2900, 0.025).at(0.01))
