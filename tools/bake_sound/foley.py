"""Everyday noises for recipes to combine. Each peaks at about 1. Importing * from here brings all a recipe needs."""

import numpy as np

from recipe import family, sound
from synth import Wave, between, crackle, mix, noise, note, ring, saw, sine

# The three lowest resonances of a man's throat and mouth.
_VOWELS = {"a": (730, 1090, 2440), "e": (530, 1840, 2480), "i": (300, 2200, 2950), "o": (520, 840, 2410),
           "u": (320, 800, 2240), "r": (490, 1350, 1690), "m": (250, 1000, 2200)}


def thud(hertz=90, seconds=0.25):
    """Something heavy and soft lands."""
    drop = sine((hertz * 2.2, hertz, hertz * 0.8, hertz * 0.7, hertz * 0.6, hertz * 0.55), seconds).struck(0.002)
    return (drop + 0.7 * noise(seconds * 0.7).low(hertz * 6).struck(0.002)).driven(1.8).peaking_at()


def wood(hertz=260, seconds=0.16):
    body = ring(hertz, seconds, (1, 1.63, 2.41, 3.7, 5.3))
    return (body + 0.8 * noise(seconds * 0.5).band(hertz * 4, 1).struck()).peaking_at()


def metal(hertz=500, seconds=0.6):
    body = ring(hertz, seconds, [n * between(0.97, 1.03) for n in (1, 1.47, 2.09, 2.76, 3.43, 4.6, 5.4, 7.1, 8.9)])
    return (body + 0.6 * noise(0.03).band(3500, 0.7).struck()).peaking_at()


def stone(hertz=900, seconds=0.12):
    grit = crackle(seconds * 1.5, 1500).band(hertz * 2.5, 1).struck()
    return (noise(seconds).band(hertz, 2.5).struck() + 0.5 * grit).peaking_at()


def latch(hertz=1800, seconds=0.07):
    """A small steel part snaps home."""
    snap = noise(seconds * 0.6).band(hertz * 1.4, 1.2).struck(0.0003)
    return mix(snap, 0.55 * metal(hertz, seconds), 0.5 * wood(hertz / 5, seconds)).driven(1.5).peaking_at()


def chime(name, seconds=0.8):
    """A bright bell on a note such as "d5"."""
    return ring(note(name), seconds, (1, 1.003, 2, 3.01, 4.2))


def horn(name, seconds):
    pipes = mix(*(saw(note(name) * detune, seconds, 0.003) for detune in (0.996, 1, 1.004)))
    return pipes.low((500, 1900, 1500, 1100, 500)).shaped(0, 1, 0.9, 0.85, 0.8, 0.7, 0.4, 0).peaking_at()


def scrape(hertz=(1400, 2400), seconds=0.12):
    return noise(seconds).band(hertz, 3).rough(180, 0.7).shaped(0, 1, 0.8, 1, 0)


def rustle(seconds=0.2):
    return noise(seconds).band(1500, 0.6).low(4000).rough(50).shaped(0, 1, 0.5, 0)


def whoosh(hertz=700, seconds=0.25, q=2):
    sweep = (hertz * 0.4, hertz, hertz * 1.5, hertz * 0.7, hertz * 0.4)
    return noise(seconds).band(sweep, q).low(hertz * 4).shaped(0, 0.25, 1, 0.45, 0.12, 0)


def splat(seconds=0.25):
    wet = noise(seconds).band((between(1700, 2500), 900, 450), 2.5).rough(110).struck(0.003)
    return (wet + 0.5 * scatter(bubble, 5, seconds * 0.6)).peaking_at()


def bubble():
    hertz = between(250, 800)
    return sine((hertz, hertz * 2.2), between(0.04, 0.09)).struck(0.003)


def fire(seconds):
    roar = noise(seconds).low(520).rough(22, 0.6)
    return mix(roar, 0.35 * noise(seconds).band(1800, 0.6).rough(35, 0.6), 0.6 * crackle(seconds, 70).band(2600, 1))


def blast(seconds=1.8):
    roar = noise(seconds).low((2600, 500, 260, 160, 110, 80)).rough(28, 0.5).struck(0.003)
    return mix(roar, 0.7 * thud(55, seconds * 0.5), 0.6 * noise(0.12).struck()).driven(3.5).peaking_at()


def scatter(make, count, seconds):
    """`count` results of `make()`, ever rarer and weaker, like falling debris."""
    shares = (between(0, 1) ** 1.6 for _ in range(count))
    return mix(*((1 - 0.8 * share) * between(0.4, 1) * make().at(share * seconds) for share in shares)).peaking_at()


def throat(vowels, hertz, seconds, growl=0.0, breath=0.15, size=1.0):
    """A voice that glides through `vowels` (of a e i o u r m). `growl` and `breath` run from 0 to 1, and a `size`
    above 1 is a bigger creature. It starts and ends abruptly: shape it."""
    jitter = 0.02 + 0.16 * growl
    cords = saw(hertz, seconds, jitter) + 0.7 * growl * saw(np.divide(hertz, 2), seconds, jitter)
    source = ((1 - breath) * cords + 1.5 * breath * noise(seconds).low(3500)).rough(70, 0.75 * growl)
    formants = np.array([_VOWELS[vowel] for vowel in vowels]).T / size
    resonances = (weight * source.band(track, q) for track, weight, q in zip(formants, (1, 0.6, 0.25), (5, 7, 9)))
    return mix(*resonances).driven(1 + 2 * growl).low(5000).peaking_at()
