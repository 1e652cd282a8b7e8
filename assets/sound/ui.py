"""The interface. Whatever has a tune is in D, like the music under it."""

from foley import *


def arpeggio(notes, step, seconds):
    return mix(*(chime(name, seconds).at(index * step) for index, name in enumerate(notes.split())))


def coin():
    return ring(between(2900, 4300), between(0.18, 0.35), (1, 1.72, 2.3, 3.1))


@sound("ui/click", level=-26)
def click():
    return wood(620, 0.07) + 0.35 * latch(2600, 0.03) + 0.25 * wood(830, 0.04).at(0.035)


@sound("ui/tick", level=-32)
def tick():
    return wood(1500, 0.04) + 0.4 * latch(3400, 0.02)


@sound("ui/open", level=-28)
def unfold():
    return whoosh(1300, 0.2, q=1) + 0.5 * rustle(0.16).at(0.03) + 0.45 * wood(380, 0.08).at(0.13)


@sound("ui/warning", level=-21)
def warning():
    def bar(name):
        return ring(note(name), 0.4, (1, 2, 3, 4.1)).driven(2)

    return (bar("f4") + bar("d4").at(0.13)).room(0.4, 0.15)


@sound("ui/build")
def build():
    def blow(hertz):
        return mix(wood(hertz, 0.2), 0.4 * metal(hertz * 7, 0.12), 0.5 * thud(110, 0.15))

    sawing = mix(*(scrape(stroke, 0.17).at(0.17 * n) for n, stroke in enumerate([(900, 1700), (1500, 800)] * 2)))
    return mix(0.9 * sawing, blow(230).at(0.72), blow(250).at(0.94), 1.2 * blow(285).at(1.16)).room(0.6)


@sound("ui/repair", level=-22)
def repair():
    ratchet = mix(*(0.6 * latch(1900 + 40 * n, 0.04).at(0.04 * n + 0.12 * (n // 5)) for n in range(10)))
    return mix(ratchet, 0.7 * metal(880, 0.3).at(0.62), metal(1170, 0.5).at(0.78)).room(0.4, 0.2)


@sound("ui/coins", level=-24)
def coins():
    return (scatter(coin, 12, 0.38) + 0.3 * rustle(0.2) + 0.6 * coin()).room(0.3, 0.15)


@sound("ui/reward")
def reward():
    return (arpeggio("d5 a5 d6 e6 a6", 0.075, 1.0) + 0.25 * scatter(coin, 8, 0.6).at(0.25)).room(1.1, 0.35, 7000)


@sound("ui/levelup", level=-18)
def levelup():
    call = mix(horn("a3", 0.16), horn("d4", 0.16).at(0.13), horn("e4", 0.16).at(0.26))
    chord = mix(*(0.55 * horn(name, 0.9) for name in ("d3", "a3", "d4", "a4")), 0.3 * arpeggio("d6 a6 d7", 0.08, 1))
    return (call + chord.at(0.39) + 0.4 * thud(73, 0.5).at(0.41)).room(1.3, 0.35)


def church_bell(name, seconds):
    return ring(note(name), seconds, (0.5, 1, 1.004, 1.19, 1.5, 2, 2.51, 3, 4.07, 5.3)) + 0.2 * metal(900, 0.1)


@sound("ui/gameover", level=-17)
def gameover():
    lament = mix(*(horn(name, 0.7).at(0.55 * n) for n, name in enumerate(("f3", "e3", "eb3"))))
    last = mix(*(0.6 * horn(name, 2.2) for name in ("d2", "a2", "d3")), church_bell("d3", 3.5), 0.7 * thud(55, 1))
    return mix(0.7 * thud(60, 0.8), 0.7 * lament, last.at(1.7)).room(2.2, 0.4)


@sound("ui/dawn", level=-21)
def dawn():
    def chirp():
        hertz = between(2800, 3900)
        return mix(*(sine((hertz, hertz * 1.3, hertz * 0.9), 0.06).shaped(0, 1, 0).at(0.085 * n) for n in range(3)))

    glow = mix(*(0.16 * horn(name, 2.4) for name in ("d3", "a3", "e4")))
    return mix(glow, 0.6 * arpeggio("a4 d5 e5 a5", 0.26, 1.8), 0.2 * scatter(chirp, 4, 1.6).at(0.9)).room(1.6, 0.35)


@sound("ui/dusk", level=-18)
def dusk():
    howl = throat("uoou", (260, 440, 450, 430, 300), 2.0, breath=0.1).low(1100).shaped(0, 0.8, 1, 0.7, 0)
    toll = church_bell("d3", 3) + 0.8 * church_bell("d3", 3.5).at(1.1)
    return mix(toll, 0.25 * horn("d2", 3), 0.12 * howl.at(1.3)).room(2.2, 0.45)
