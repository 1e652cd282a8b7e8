"""How a recipe file declares its sounds."""

import functools
import runpy
from dataclasses import dataclass
from typing import Callable


@dataclass
class Recipe:
    name: str
    make: Callable  # Gives a Wave, or a pair of them for stereo.
    level: float
    loop: bool = False
    length: float | None = None


_declared: list[Recipe] = []


def sound(name, level=-20, loop=False, length=None):
    """Declares the function below it as the sound `name`.

    `level` is its loudness in decibels. A `loop` must join its own start. `length` fixes how long it lasts; without
    it, it ends where it has died away.
    """

    def declare(make):
        _declared.append(Recipe(name, make, level, loop, length))
        return make

    return declare


def family(name, variants, **options):
    """Declares name_1, name_2 and so on. `variants` is their number, or a list of arguments for each."""

    def declare(make):
        for number, arguments in enumerate([()] * variants if isinstance(variants, int) else variants, start=1):
            sound(f"{name}_{number}", **options)(functools.partial(make, *arguments))
        return make

    return declare


def read_recipes(source):
    _declared.clear()
    runpy.run_path(str(source))
    return list(_declared)
