"""Reads a score into notes. docs/sound.md describes the notation."""

import re
from dataclasses import dataclass, field
from fractions import Fraction

from master import BakeError
from synth import key_of

DYNAMICS = {"pp": 48, "p": 60, "mp": 72, "mf": 85, "f": 98, "ff": 112}
ACCENT = 16
DRUMS = {"kick": 36, "rim": 37, "snare": 38, "floor": 41, "hat": 42, "tom": 45, "open": 46, "hitom": 48, "crash": 49,
         "ride": 51, "tambourine": 54, "conga": 63, "tumba": 64, "shaker": 70, "clave": 75, "block": 77}
# Semitones from the root to the third, fifth and seventh.
CHORDS = {"": (4, 7, 10), "m": (3, 7, 10), "maj": (4, 7, 11), "sus": (5, 7, 10), "dim": (3, 6, 9)}


@dataclass
class Note:
    start: Fraction  # In beats, like the length.
    length: Fraction
    key: int
    velocity: int


@dataclass
class Part:
    program: int | None  # None for the drum kit.
    level: float = 0
    pan: float = 0
    echo: float = 0.35
    lowest: str = "c3"
    notes: list[Note] = field(default_factory=list)


@dataclass
class Line:
    number: int
    dynamics: list[int]
    bars: list[list[str]]


class Score:
    def __init__(self, text):
        self.settings = {"tempo": 100, "beats": 4, "level": -24, "hall": 2}
        self.parts: dict[str, Part] = {}
        self.beats = Fraction(0)
        self._sections: dict[str, dict[str, Line]] = {}
        self._section = None
        self._number = 0
        for number, line in enumerate(text.splitlines(), start=1):
            self._number = number
            try:
                if line.strip() and not line.lstrip().startswith("#"):
                    self._read(line.strip())
            except KeyError as error:
                raise BakeError(f"line {self._number}: {error} is not known") from error
            except (ValueError, TypeError, IndexError) as error:
                raise BakeError(f"line {self._number}: {error}") from error
        if not self.beats:
            raise BakeError('has no "play" line')

    def seconds(self, beats):
        return float(beats) * 60 / self.settings["tempo"]

    def _read(self, line):
        match line.split():
            case [setting, value] if setting in self.settings:
                self.settings[setting] = float(value)
            case ["part", name, program, *options]:
                values = {key: value if key == "lowest" else float(value)
                          for key, value in (option.split("=") for option in options)}
                self.parts[name] = Part(None if program == "kit" else int(program) - 1, **values)
            case ["section", name]:
                self._section = self._sections[name] = {}
            case ["section", name, "like", model]:
                self._section = self._sections[name] = dict(self._sections[model])
            case ["play", *names]:
                for section in [self._sections[name] for name in names]:
                    self._play(section)
            case ["|", *_]:
                self._last_line.bars += _bars(line[1:])
            case _:
                heading, music = line.split(":", 1)
                name, _, dynamics = heading.partition(" ")
                levels = [DYNAMICS[mark] for mark in re.split("[<>]", dynamics.strip() or "mf")]
                self._last_line = self._section[name] = Line(self._number, levels, _bars(music))

    def _play(self, section):
        chords = section["chords"].bars
        for name, line in section.items():
            self._number = line.number
            if len(chords) % len(line.bars):
                raise ValueError(f"{len(line.bars)} bars do not fill a section of {len(chords)}")
            if name != "chords":
                self._play_line(self.parts[name], line, chords)
        self.beats += len(chords) * Fraction(self.settings["beats"])

    def _play_line(self, part, line, chords):
        bar_length, length, sounding = Fraction(self.settings["beats"]), Fraction(1), []
        for bar, bar_chords in enumerate(chords):
            beat = Fraction(0)
            for token in line.bars[bar % len(line.bars)]:
                pitches, _, stated = token.rstrip("!").partition(":")
                length = Fraction(stated or length)
                if pitches == "~":
                    for note in sounding:
                        note.length += length
                else:
                    share = beat / bar_length % 1
                    chord = bar_chords[int(share * len(bar_chords))]
                    velocity = line.dynamics[0] + (line.dynamics[-1] - line.dynamics[0]) * (bar + share) / len(chords)
                    velocity = int(velocity) + ACCENT * token.endswith("!")
                    sounding = [Note(self.beats + bar * bar_length + beat, length, _key(pitch, chord, part), velocity)
                                for pitch in pitches.split("+") if pitch != "r"]
                    part.notes += sounding
                beat += length
            if beat != bar_length:
                raise ValueError(f"bar {bar % len(line.bars) + 1} has {float(beat):g} beats")


def _bars(music):
    return [bar.split() for bar in music.split("|")]


def _key(pitch, chord, part):
    if part.program is None:
        return DRUMS[pitch]
    if re.fullmatch(r"[a-g][#b]?\d", pitch):
        return key_of(pitch)
    named = re.fullmatch(r"([A-G][#b]?)(.*)", chord)
    if not pitch.isdigit() or not named:
        raise ValueError(f'cannot play "{pitch}" over "{chord}"')
    third, fifth, seventh = CHORDS[named[2]]
    lowest = key_of(part.lowest)
    root = lowest + (key_of(named[1].lower() + "0") - lowest) % 12
    octave, degree = divmod(int(pitch) - 1, 7)
    return root + 12 * octave + (0, 2, third, 5, fifth, 9, seventh)[degree]
