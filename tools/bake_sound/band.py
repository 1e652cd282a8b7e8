"""Plays a score on the sound font, part by part, and mixes the parts into a stereo loop."""

import struct
import tempfile
from pathlib import Path

import numpy as np

from master import BakeError, gain_of, run, short_term_levels
from synth import RATE, Wave, between, convolve, frames, noise

_TICKS_PER_SECOND = 1000
_DRUM_CHANNEL = 9
_RELEASE_SECONDS = 3
# No player is exact: notes come up to this late, and this much softer or harder.
_LOOSENESS_SECONDS, _LOOSENESS_VELOCITY = 0.012, 5
_HELD_SHARE = 0.96


def perform(score, sound_font):
    seconds = score.seconds(score.beats)
    direct, to_hall = (np.zeros((frames(seconds + _RELEASE_SECONDS), 2)) for _ in range(2))
    for name, part in score.parts.items():
        samples = _record(_midi(score, part), sound_font)[: len(direct)]
        if not part.notes or not samples.any():
            raise BakeError(f"the part {name} is never heard")
        samples = samples * gain_of(part.level) / _playing_level(samples)
        samples = samples * np.sqrt([1 - part.pan, 1 + part.pan])
        direct[: len(samples)] += samples
        to_hall[: len(samples)] += samples * part.echo
    return [(Wave(direct[:, side]) + _hall(to_hall.mean(axis=1), score.settings["hall"])).wrapped(seconds)
            for side in range(2)]


def _playing_level(samples):
    """How loud a part is in its stronger passages. The font's instruments differ too much to be mixed unmeasured."""
    levels = short_term_levels(samples, 0.3)[::100]
    return np.percentile(levels[levels > 0.05 * levels.max()], 85)


def _hall(samples, seconds):
    echo = noise(seconds).low((5000, 2200, 900)).high(180).struck(0.02).at(0.025).samples
    reflected = convolve(samples, echo)
    return Wave(reflected * np.linalg.norm(samples) / (np.linalg.norm(reflected) or 1))


def _midi(score, part):
    channel = _DRUM_CHANNEL if part.program is None else 0
    events = [(0, [0xC0 | channel, part.program or 0])]
    for note in part.notes:
        start, length = score.seconds(note.start), score.seconds(note.length)
        velocity = min(round(note.velocity + between(-1, 1) * _LOOSENESS_VELOCITY), 127)
        events.append((start + between(0, _LOOSENESS_SECONDS), [0x90 | channel, note.key, velocity]))
        events.append((start + length * _HELD_SHARE, [0x80 | channel, note.key, 0]))
    events.append((score.seconds(score.beats) + _RELEASE_SECONDS, [0xFF, 0x2F, 0]))

    track, now = bytearray(), 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        tick = round(seconds * _TICKS_PER_SECOND)
        track += _variable_length(tick - now) + bytes(message)
        now = tick
    # A file that states no tempo runs at two beats a second.
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, _TICKS_PER_SECOND // 2, b"MTrk", len(track)) + track


def _variable_length(value):
    groups = [value & 0x7F]
    while value := value >> 7:
        groups.insert(0, value & 0x7F | 0x80)
    return bytes(groups)


def _record(midi, sound_font):
    with tempfile.TemporaryDirectory() as folder:
        notes, recording = Path(folder) / "part.mid", Path(folder) / "part.raw"
        notes.write_bytes(midi)
        run(["fluidsynth", "-niq", "-f", "/dev/null", "--reverb=0", "--chorus=0", "-r", str(RATE), "-T", "raw", "-O",
             "float", "-F", recording, sound_font, notes])
        return np.fromfile(recording, np.float32).reshape(-1, 2).astype(float)
