"""Rain and thunder."""

from foley import *


@sound("weather/rain", level=-26, loop=True)
def rain():
    def side():
        wash = noise(9).band(1700, 0.4).low(5000).rough(0.7, 0.15)
        drops = crackle(9, 260).band(3200, 2.5) + 0.6 * crackle(9, 45).band(1100, 6)
        return mix(wash, 0.35 * noise(9).low(380), 1.2 * drops).crossfaded(1)

    return side(), side()


@family("weather/thunder", [(1.0, 5.5), (0.45, 6.5), (0.1, 7.0)], level=-13)
def thunder(nearness, seconds):
    tear = crackle(1.3, (4000, 500, 60)).low((5000, 1600, 600)).driven(4).rough(18).struck(0.01)
    roll = noise(seconds).low((700, 260, 190, 140, 100)).rough(6, 0.65).shaped(0, 1, 0.8, 0.5, 0.55, 0.3, 0.2, 0.08, 0)
    claps = scatter(lambda: noise(1.6).low(between(160, 520)).struck(0.03), 7, seconds * 0.5)
    return mix(1.2 * nearness * tear, roll, 0.9 * claps).driven(1.8).room(2, 0.5, 1500).high(35)
