"""The base's radio: an old valve set with static between the stations."""

from foley import *


def static(seconds):
    hiss = noise(seconds).band(2200, q=0.7).low(5500)
    hum = 0.12 * sine(50, seconds) + 0.05 * sine(100, seconds)
    return mix(hiss, hum, 0.5 * crackle(seconds, 9).band(3000, q=0.8))


@sound("radio/noise", level=-30, loop=True)
def noise_loop():
    return static(4.5).crossfaded(0.5)


# Each chat station calls in a rhythm of its own, like the data bursts of a field set.
@family("radio/signal", [((1200, 1800), 0.09), ((900, 1500, 2100), 0.07), ((1600, 1100), 0.12)], level=-30, loop=True)
def signal(tones, beat):
    pulses = []
    for step in range(int(1.8 / beat)):
        if step % 5 == 4:
            continue
        tone = tones[step % len(tones)]
        pulses.append(sine(tone, beat * 0.8).shaped(0, 1, 1, 0).at(step * beat))
    carrier = mix(*pulses).band(1500, q=1.2)
    return (carrier + 0.15 * noise(1.8).band(1800, q=1)).wrapped(1.8)


@family("radio/crackle", 4, level=-30)
def crackle_burst():
    pops = crackle(0.22, (900, 150)).band(between(2000, 4000), q=0.7)
    return (pops + 0.4 * noise(0.22).band(3000, q=0.8)).shaped(1, 0.6, 0)


@sound("radio/button", level=-27)
def button():
    return latch(1500, 0.05) + 0.6 * wood(300, 0.08) + 0.3 * metal(2300, 0.05).at(0.01)


@sound("radio/start", level=-26)
def start():
    warm = sine((60, 120), 0.7).shaped(0, 1, 0.4, 0) + 0.3 * saw((120, 240), 0.7).low(600).shaped(0, 1, 0)
    return mix(latch(1300, 0.06), 0.6 * warm.at(0.05), 0.4 * static(0.6).shaped(0, 1, 0).at(0.3))


@sound("radio/stop", level=-26)
def stop():
    fall = sine((700, 80), 0.45).shaped(1, 0.5, 0) + 0.3 * static(0.3).shaped(1, 0)
    return latch(1300, 0.06) + 0.7 * fall.at(0.03)


@sound("radio/chime", level=-25)
def message_chime():
    return (chime("a5", 0.5) + 0.8 * chime("d6", 0.7).at(0.11)).room(0.4, 0.2)
