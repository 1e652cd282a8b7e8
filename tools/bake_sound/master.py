"""Brings a sound to its level, encodes it, and refuses one that would clip or click."""

import subprocess

import numpy as np

from synth import RATE, Wave, frames

# Peaks between the knee and the ceiling are rounded off. The ceiling leaves room for the encoder's overshoot.
_KNEE, _CEILING = 0.5, 0.8
_HIGHEST_ROUNDED_PEAK = 1.8
_CLIPPING = 0.99
_INAUDIBLE = 0.002
_RAW = ["-t", "f32", "-r", str(RATE)]
_VORBIS_QUALITY = "4"


class BakeError(Exception):
    pass


def gain_of(decibels):
    return 10 ** (decibels / 20)


def short_term_levels(samples, seconds):
    """The strength of frames x channels `samples` in a sliding window."""
    window = frames(seconds)
    energy = np.cumsum(np.pad((samples**2).mean(axis=1), window))
    return np.sqrt(np.maximum(energy[window:] - energy[:-window], 0) / window)


def master(made, recipe):
    """Frames x channels, at the recipe's level: that of a loop's whole, or of the loudest tenth of a second."""
    waves = [made] if isinstance(made, Wave) else made
    if recipe.length:
        waves = [wave.lasting(recipe.length) for wave in waves]
    samples = np.column_stack([wave.samples for wave in waves])
    if not np.isfinite(samples).all() or not samples.any():
        raise BakeError("is silent or not a number")

    loudness = np.sqrt((samples**2).mean()) if recipe.loop else short_term_levels(samples, 0.1).max()
    samples = samples * gain_of(recipe.level) / loudness
    excess = 20 * np.log10(np.abs(samples).max() / _HIGHEST_ROUNDED_PEAK)
    if excess > 0:
        raise BakeError(f"would clip; its level can be {np.floor(recipe.level - excess):.0f} at most")
    samples = _round_peaks(samples)

    if recipe.loop:
        _check_join(samples)
        return samples
    if not recipe.length:
        samples = samples[: np.flatnonzero(np.abs(samples).max(axis=1) > _INAUDIBLE)[-1] + 1]
    return samples * np.minimum(np.arange(len(samples))[::-1] / frames(0.008), 1)[:, None]


def encode(samples, file):
    file.parent.mkdir(parents=True, exist_ok=True)
    raw = [*_RAW, "-c", str(samples.shape[1]), "-"]
    run(["sox", "-R", *raw, "-C", _VORBIS_QUALITY, "--comment", "", file], samples.astype(np.float32).tobytes())
    if np.abs(np.frombuffer(run(["sox", file, *raw]), np.float32)).max() >= _CLIPPING:
        raise BakeError("clips once it is encoded; lower its level")


def run(command, given=b""):
    result = subprocess.run(command, input=given, capture_output=True)
    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def _round_peaks(samples):
    size, room = np.abs(samples), _CEILING - _KNEE
    return np.where(size > _KNEE, np.sign(samples) * (_KNEE + room * np.tanh((size - _KNEE) / room)), samples)


def _check_join(samples):
    """The step from the last frame to the first must be no bigger than the steps around it."""
    near = frames(0.01)
    usual = max(np.abs(np.diff(end, axis=0)).max() for end in (samples[:near], samples[-near:]))
    if np.abs(samples[0] - samples[-1]).max() > 1.5 * usual + _INAUDIBLE:
        raise BakeError("clicks where the loop joins; use wrapped() or crossfaded()")
