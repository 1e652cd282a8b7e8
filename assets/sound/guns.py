"""A shot and a reload for every weapon.

A reload lasts as long as its sound, so the last column of the tables is balance data.
"""

from functools import partial

from foley import *


# Shots. A `size` of 1 is usual for the class; a bigger gun is deeper and longer.

def report(size, crack, body, boom, seconds, echo):
    """A supersonic crack, the bark of the barrel around `body` hertz, a thump at `boom`, and the street's answer."""
    seconds *= size
    body /= size
    dry = mix(
        crack * noise(0.035).high(2200).struck(0.0002),
        noise(seconds).low((body * 6, body * 2, body, body * 0.6)).struck(0.0005),
        0.9 * noise(seconds * 0.7).band(body, 2.2).struck(0.0005),
        0.4 * noise(seconds * 0.5).band(body * between(2.2, 3.4), 5).struck(),
        0.55 * thud(boom / size, seconds * 0.8),
    ).driven(3.2)
    action = 0.16 * latch(between(1500, 2600), 0.06).at(between(0.045, 0.07))
    slap = 0.1 * echo * dry.low(1400).at(between(0.09, 0.15))
    return mix(dry, action, slap).room(echo, 0.3, 3200).low(11000)


def pistol(size):
    return report(size, crack=0.8, body=1050, boom=150, seconds=0.17, echo=0.6)


def submachine(size):
    return report(size, crack=0.45, body=1400, boom=185, seconds=0.11, echo=0.35)


def assault(size):
    return report(size, crack=1.0, body=760, boom=115, seconds=0.2, echo=0.65)


def machine(size):
    return report(size, crack=0.7, body=520, boom=88, seconds=0.24, echo=0.7) + 0.15 * metal(640 / size, 0.2).at(0.03)


def sniper(size):
    return report(size, crack=1.6, body=620, boom=85, seconds=0.36, echo=1.4)


def bolt_action(size):
    return sniper(size) + 0.2 * bolt(size).at(0.4)


def shotgun(size):
    return report(size, crack=0.5, body=380, boom=70, seconds=0.46, echo=1.0) + 0.3 * rack(size * 1.4).at(0.36)


def silenced(size):
    puff = noise(0.14 * size).band((2600 / size, 800, 500), 1.2).struck(0.002)
    return mix(puff, 0.5 * thud(170 / size, 0.09), 0.5 * latch(2100 / size).at(0.035)).driven(2).room(0.25, 0.15)


def flame(_size):
    return (fire(0.6) + 0.7 * whoosh(600, 0.4, q=0.8)).driven(1.6).shaped(0, 1, 1, 0.9, 0.7, 0.5, 0.25, 0.1, 0)


# Handling

def rack(size):
    back = 0.45 * scrape((1300 / size, 2500 / size), 0.08) + 0.7 * latch(2100 / size).at(0.07)
    return back + (0.35 * scrape((2400 / size, 1400 / size), 0.05) + latch(1450 / size, 0.11).at(0.04)).at(0.14)


def bolt(size):
    return 0.5 * latch(2500 / size, 0.05) + rack(size * 1.15).at(0.08) + 0.6 * latch(1900 / size, 0.05).at(0.36)


def magazine_out(size):
    return 0.6 * latch(2700 / size, 0.05) + 0.35 * scrape((2000 / size, 1000 / size), 0.16 * size).at(0.04)


def magazine_in(size):
    seat = latch(1150 / size, 0.1) + 0.5 * thud(190 / size, 0.09)
    return 0.35 * scrape((900 / size, 1800 / size), 0.11) + seat.at(0.1)


def cartridge(size):
    return 0.3 * scrape((1100 / size, 1700 / size), 0.07) + 0.65 * latch(between(1200, 1400) / size).at(0.06)


# Reloads. Each ends with the gun made ready, just before `seconds` are up.

def magazine(size, seconds):
    return mix(magazine_out(size), 0.16 * rustle(seconds * 0.25).at(seconds * 0.2),
               magazine_in(size).at(seconds * between(0.44, 0.52)), rack(size).at(seconds - 0.34))


def rifle_magazine(size, seconds):
    dropped = 0.2 * (metal(700 / size, 0.14) + 0.4 * metal(760 / size, 0.1).at(0.09))
    return magazine(size * 1.3, seconds) + dropped.at(seconds * 0.3)


def loose_rounds(size, seconds):
    rounds = (cartridge(size * 0.7).at(0.55 + n * (seconds - 1.25) / 4) for n in range(5))
    return mix(rack(size * 1.2), *rounds, bolt(size).at(seconds - 0.48))


def shells(size, seconds):
    def shell():
        return cartridge(size * 1.3) + 0.35 * wood(330, 0.08).at(0.06)

    loading = (shell().at(0.2 + n * (seconds - 0.7) / 4) for n in range(4))
    return mix(0.2 * rustle(0.25), *loading, 1.2 * rack(size * 1.5).at(seconds - 0.36))


def belt(size, seconds):
    links = scatter(lambda: latch(between(2200, 3600), 0.05), 22, seconds * 0.2)
    cover = latch(800 / size, 0.16) + 0.5 * metal(420 / size, 0.3)
    return mix(0.7 * latch(1500 / size), magazine_out(size * 1.6).at(0.3), magazine_in(size * 1.7).at(seconds * 0.33),
               0.45 * links.at(seconds * 0.46), cover.at(seconds * 0.74), rack(size * 1.6).at(seconds - 0.36))


def tank(_size, seconds):
    valve = mix(*(0.3 * scrape((1900, 2700), 0.1).at(0.14 * n) for n in range(3)))
    gas = noise(0.8).band((2500, 4200, 6000), 2).shaped(0, 1, 0.8, 0.5, 0)
    return mix(valve, 0.6 * metal(260, 0.5).at(0.5), 0.3 * scatter(bubble, 16, 0.6).at(0.7), 0.3 * gas.at(1.2),
               latch(1700).at(seconds - 0.5), 0.4 * fire(0.4).shaped(0, 1, 0.4, 0).at(seconds - 0.44))


# (shot, its level, reload): {weapon: (size, seconds of reloading)}
FIREARMS = {
    (pistol, -18, magazine): {
        "Glock": (0.9, 1.1), "Makarov": (0.8, 1.2), "SigSauer": (0.97, 1.15), "HKUSP": (1.07, 1.2),
        "Colt": (1.2, 1.25), "DE": (1.55, 1.4)},
    (submachine, -21, magazine): {"Ingram": (0.85, 1.5), "MP5": (1.05, 1.6), "PP19Bizon": (1.2, 1.75)},
    (assault, -19, rifle_magazine): {
        "FNF2000": (0.76, 2.1), "FamasG2": (0.79, 2.1), "LR300": (0.82, 1.85), "AR15": (0.85, 1.9),
        "M16": (0.88, 1.95), "L85A2": (0.91, 2.15), "GalilMAR": (0.93, 1.85), "AKS74Spetsnaz": (0.95, 1.85),
        "HK33": (0.98, 2.0), "AKS74": (1.0, 1.95), "AN94Abakan": (1.04, 2.05), "GalilAR": (1.08, 2.0),
        "Zastava": (1.13, 2.0), "AK47": (1.2, 2.0), "FNFAL": (1.28, 2.15), "L1A1": (1.33, 2.15)},
    (silenced, -22, rifle_magazine): {"ASVAL": (1.0, 2.0), "VSSVintorez": (1.25, 2.2)},
    (machine, -18, belt): {"FNMinimi": (0.85, 3.5), "Madsen": (1.05, 3.2), "DegtyaryovDP": (1.2, 3.4)},
    (sniper, -16, rifle_magazine): {
        "HKG36Sniper": (0.78, 2.2), "GalilSniper": (0.86, 2.3), "HKPSG1": (0.91, 2.4), "XM21": (0.95, 2.35),
        "M21": (1.0, 2.35), "Tokarev": (1.04, 2.4), "RomakPSL": (1.08, 2.4), "Dragunov": (1.14, 2.4),
        "BarretM82": (1.6, 2.8)},
    (bolt_action, -16, loose_rounds): {"Remington": (0.95, 2.4), "SpringfieldM1903": (1.08, 2.5), "Mosin": (1.2, 2.5)},
    (shotgun, -15, shells): {"Ithaca": (0.9, 2.3), "Mossberg": (1.02, 2.4), "Winchester": (1.15, 2.5)},
    (flame, -21, tank): {"Flamethrower": (1, 2.6)},
}

# weapon: (pitch of the swing, seconds, pitch of the blade)
MELEE = {
    "Bat": (560, 0.26, None), "BatwSpikes": (680, 0.28, None), "Plank": (430, 0.3, None), "SledgeA": (270, 0.42, None),
    "Wrench": (800, 0.22, None), "FireAxe": (480, 0.34, 1500), "Machete": (1150, 0.22, 2300),
    "Katana": (1700, 0.2, 3100),
}


def reloading(reload, size, seconds):
    return reload(size, seconds).room(0.25, 0.15)


def swing(hertz, seconds, blade):
    air = whoosh(hertz, seconds, q=4 if blade else 2) + 0.4 * whoosh(hertz / 2.5, seconds)
    return air + 0.1 * metal(blade, 0.45).at(seconds * 0.35) if blade else air


for (shot, level, reload), guns in FIREARMS.items():
    for gun, (size, seconds) in guns.items():
        sound(f"guns/{gun}_shot", level)(partial(shot, size))
        sound(f"guns/{gun}_reload", -26, length=seconds)(partial(reloading, reload, size, seconds))

for weapon, values in MELEE.items():
    sound(f"guns/{weapon}_shot", -23)(partial(swing, *values))


@sound("guns/lock", level=-28)
def dry_click():
    return 0.4 * latch(3100, 0.03) + latch(2000, 0.06).at(0.025)
