from foley import *


@sound("classic/door", level=-21)
def door():
    # An old door pushed open on stiff hinges, and its knob against the wall.
    hinge = saw((150, 230, 190), 0.55, jitter=0.12).band(1000, q=6).shaped(0, 1, 0.5, 0)
    return mix(0.45 * hinge, wood(150).at(0.5), 0.4 * latch()).room(0.6)
