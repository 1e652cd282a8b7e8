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


@sound("cards/flip", level=-28)  # a card turned face up
def flip():
    return mix(0.7 * card_slap(between(3600, 4200)), 0.5 * whoosh(1800, 0.09, q=1.2), 0.3 * rustle(0.05).at(0.03))


@sound("cards/deal", level=-29)  # a card slid across the felt
def deal():
    return mix(0.8 * scrape((900, 1500), 0.16).low(3000), 0.5 * card_slap(2800).at(0.14))


@sound("cards/select", level=-29)  # a card picked up from the hand
def select():
    return mix(0.6 * card_slap(4000), 0.4 * whoosh(2400, 0.07, q=1.5).at(0.01))


@sound("cards/swap", level=-28)  # a card of the opening hand given back for another
def swap():
    return mix(0.7 * whoosh(1300, 0.18, q=1.2), 0.6 * card_slap(2900).at(0.15), 0.3 * rustle(0.08).at(0.1))


@sound("cards/attach", level=-27)  # an extra card tucked onto another
def attach():
    return mix(card_slap(3100), 0.6 * card_slap(3700).at(0.06), 0.3 * latch(2600, 0.04).at(0.07))


@sound("cards/pass", level=-25)  # two knocks of the knuckles on the table
def knock():
    return mix(wood(190, 0.12), 0.8 * wood(200, 0.12).at(0.16)).room(0.3, 0.12)


@sound("cards/think", level=-32)  # the rival taps a card against the table while it thinks
def think():
    return mix(*(0.6 * card_slap(between(2000, 2400)).at(0.09 * n) for n in range(3)))


@sound("cards/zoom", level=-30)  # the rival's card lifted up for the player to see
def zoom():
    return whoosh(900, 0.3, q=1.4) + 0.3 * rustle(0.1).at(0.2)


@sound("cards/round", level=-24)  # a new round
def round_bell():
    return (chime("e5", 0.9) + 0.5 * chime("b5", 0.9).at(0.12)).room(0.6, 0.2)


@sound("cards/score", level=-26)  # the round's health counted up
def score():
    return mix(*(0.7 * clack(1700 + 120 * n).at(0.07 * n) for n in range(4))).room(0.3, 0.15)


@sound("cards/round_won", level=-23)
def round_won():
    return mix(*(chime(name, 0.7).at(0.08 * index) for index, name in enumerate("c5 e5 g5".split()))).room(0.6, 0.2)


@sound("cards/round_lost", level=-24)
def round_lost():
    return mix(*(chime(name, 0.8).at(0.12 * index) for index, name in enumerate("g4 eb4 c4".split()))).room(0.6, 0.2)


@sound("cards/match_won", level=-21)
def match_won():
    fanfare = mix(*(horn(name, 0.35).at(0.14 * index) for index, name in enumerate("c4 e4 g4".split())))
    return mix(fanfare, horn("c5", 0.9).at(0.42), 0.6 * chime("c6", 1.0).at(0.42)).room(0.8, 0.25)


@sound("cards/match_lost", level=-23)
def match_lost():
    return mix(horn("g3", 0.45), horn("eb3", 0.45).at(0.35), horn("c3", 1.0).at(0.7)).room(0.8, 0.25)


@sound("cards/page", level=-30)  # a page of cards slid aside
def page():
    return mix(0.7 * whoosh(1500, 0.2, q=1), 0.5 * rustle(0.14).at(0.03))
