"""The dart gun of the zombie catch."""

from foley import *


@sound("raid/dart", level=-22)
def dart():
    # Compressed air lets go with a hard puff, the dart hisses away, and the breech clicks shut behind it.
    puff = noise(0.09).band((3200, 1800, 900), 1.3).struck(0.0008).driven(2.2)
    hiss = noise(0.28).band((5200, 3600, 2400), 4).shaped(0, 1, 0.6, 0.2, 0)
    return mix(puff, 0.5 * thud(140, 0.08), 0.35 * hiss.at(0.02), 0.4 * latch(2300, 0.05).at(0.16)).room(0.3, 0.12)
