"""Survivors, zombies, and what happens when they meet."""

from foley import *


def body_fall(hertz):
    bounce = 0.5 * thud(hertz * 1.3, 0.2) + 0.2 * stone(700)
    return mix(thud(hertz, 0.3), 0.35 * rustle(0.3), 0.3 * wood(170), bounce.at(between(0.1, 0.17))).room(0.3, 0.15)


def bone():
    return wood(between(900, 1900), 0.04)


@sound("survivor/take", level=-26)
def take():
    return 0.5 * rustle(0.18) + whoosh(900, 0.2) + 0.5 * throat("ua", (130, 185), 0.14).shaped(0, 1, 0.8, 0).at(0.04)


@sound("survivor/drop", level=-28)
def drop():
    return noise(0.24).band((1400, 700, 350), 2).shaped(0, 1, 0.5, 0) + 0.3 * rustle(0.14)


@sound("survivor/land", level=-23)
def land():
    return mix(thud(115, 0.16), 0.5 * wood(200, 0.1), 0.5 * wood(240, 0.08).at(0.045), 0.2 * rustle(0.16))


@family("survivor/hit", [("ar", 150), ("ou", 128), ("er", 175), ("au", 195)], level=-21)
def grunt(vowels, hertz):
    cry = throat(vowels, (hertz, hertz * 1.15, hertz * 0.7), 0.22, growl=0.25, breath=0.25).shaped(0, 1, 0.8, 0.4, 0)
    return 0.6 * thud(130, 0.1) + cry.at(0.015)


@family("survivor/death", [("aaor", 215, 0.9), ("eaau", 260, 1.0), ("aoum", 170, 0.8)], level=-18)
def last_cry(vowels, hertz, seconds):
    pitch = [hertz * share for share in (0.85, 1.2, 1.1, 0.9, 0.65, 0.45)]
    return throat(vowels, pitch, seconds, growl=0.35, breath=0.25).shaped(0, 1, 1, 0.9, 0.7, 0.5, 0.2, 0).room(0.7)


@family("hit/melee", 4, level=-19)
def melee():
    smack = noise(0.09).band(between(900, 1600), 0.9).struck()
    return mix(thud(between(95, 140), 0.2), smack, 0.45 * splat(0.2), 0.4 * scatter(bone, 3, 0.05)).driven(2)


@family("hit/impact", 5, level=-26)
def impact():
    return mix(0.7 * thud(between(140, 210), 0.1), noise(0.05).band(between(1100, 2000)).struck(), 0.7 * splat(0.16))


@family("hit/headshot", 3, level=-16)
def headshot():
    burst = mix(thud(between(80, 110), 0.3), scatter(bone, 7, 0.07), splat(0.5)).driven(2.5)
    return (burst + 0.3 * scatter(lambda: splat(0.1), 6, 0.45).at(0.15)).room(0.7)


family("hit/fall", [(72,), (84,), (96,), (108,)], level=-23)(body_fall)


# vowels, pitch, seconds, growl, size
GROANS = [
    ("muoa", (78, 96, 88, 62), 1.5, 0.6, 1.15), ("raar", (104, 122, 80), 1.1, 0.9, 1.05),
    ("uuom", (66, 74, 70, 52), 1.8, 0.5, 1.3), ("ear", (170, 205, 150, 110), 1.0, 0.8, 0.92),
    ("oaou", (92, 84, 118, 70), 1.6, 0.7, 1.1), ("mrrm", (58, 66, 50), 1.2, 1.0, 1.25),
    ("aaeu", (220, 250, 190, 140), 1.3, 0.55, 0.88), ("urau", (84, 130, 126, 72), 1.4, 0.75, 1.15),
    ("maim", (100, 112, 92, 86), 1.7, 0.65, 1.1), ("orr", (124, 90, 60), 0.9, 1.0, 1.2),
]


@family("zombie/voice", GROANS, level=-24)
def groan(vowels, hertz, seconds, growl, size):
    voice = throat(vowels, hertz, seconds, growl, breath=0.25, size=size).rough(9, 0.35)
    gurgle = 0.12 * scatter(bubble, 14, seconds * 0.8)
    return (voice + gurgle).shaped(0, 0.7, 1, 0.9, 0.8, 0.4, 0).room(0.6, 0.2)


@family("zombie/attack", [("rar", 150), ("eaa", 200), ("aor", 120), ("ier", 240)], level=-21)
def snarl(vowels, hertz):
    roar = throat(vowels, (hertz * 0.8, hertz * 1.25, hertz * 0.7), 0.42, growl=1, breath=0.4)
    return (roar.shaped(0, 1, 1, 0.8, 0.4, 0) + 0.5 * whoosh(900, 0.2).at(0.1)).room(0.4, 0.2)


@sound("zombie/breath", level=-31, loop=True)
def breath():
    def gasp():
        inhale = throat("oae", (60, 75), 0.7, growl=0.8, breath=0.85).shaped(0, 0.4, 1, 0)
        exhale = throat("aru", (58, 42), 1.0, growl=1, breath=0.55, size=1.2).shaped(0, 1, 0.6, 0.3, 0)
        return 0.6 * inhale + exhale.at(0.75) + 0.15 * scatter(bone, 6, 0.7).at(0.8)

    return (gasp() + 0.85 * gasp().at(1.9)).wrapped(3.9)


# A runner plays the first loop at about pitch 6.5 and the second at half that, so each is stored that much slower.
@family("zombie/run", [(6.5, 150), (3.25, 115)], level=-29, loop=True)
def run(pitch, hertz):
    def footfall():
        return between(0.7, 1) * (thud(hertz * between(0.9, 1.1), 0.1) + 0.7 * stone(between(700, 1100), 0.07))

    return mix(*(footfall().at(0.05 + 0.15 * n) for n in range(6))).low(6000).slowed(pitch).wrapped(0.9 * pitch)


@sound("zombie/toxic", level=-21)
def spit():
    retch = throat("uoa", (90, 140, 100), 0.3, growl=1, breath=0.4).shaped(0, 0.7, 1, 0)
    spray = noise(0.6).band((1200, 3800, 2600), 1.5).rough(70, 0.7).shaped(0, 1, 0.6, 0.3, 0.1, 0)
    return mix(retch, 0.8 * spray.at(0.14), 0.5 * scatter(bubble, 20, 0.6).at(0.15))


@sound("zombie/blast", level=-14)
def burst():
    return mix(blast(1.1), 0.7 * splat(0.6), 0.3 * scatter(lambda: splat(0.12), 12, 0.9).at(0.2)).room(1.0)


@sound("zombie/eat", level=-23)
def eat():
    def bite():
        return mix(0.8 * scatter(bone, 6, 0.08), splat(0.22), 0.4 * thud(160, 0.1))

    hum = throat("mrmom", (80, 95, 72, 90, 60), 1.4, growl=0.8).shaped(0, 1, 0.3, 1, 0.3, 1, 0)
    return mix(0.3 * hum, *(bite().at(0.32 * n + between(0, 0.06)) for n in range(4)))
