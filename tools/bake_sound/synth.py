"""A small synthesiser. Times are in seconds and frequencies in hertz.

Wherever a frequency is asked for, a tuple glides through its values over the length of the wave.
Generators peak at 1 and filters keep the peak they are given, so the factors in a mix mean what they say.
"""

import numpy as np

RATE = 44100
_SIXTY_DECIBELS = np.log(1000)

# The baker seeds this from each sound's name, so a recipe always gives the same sound.
dice = np.random.RandomState()


def between(low, high):
    return dice.uniform(low, high)


def frames(seconds):
    return int(round(seconds * RATE))


def glide(values, count):
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(values)), values)


def wobble(count, hertz):
    """A random line between -1 and 1 that turns about `hertz` times a second."""
    return glide(dice.uniform(-1, 1, int(count / RATE * hertz) + 2), count)


def convolve(a, b):
    count = len(a) + len(b) - 1
    size = 1 << count.bit_length()
    return np.fft.irfft(np.fft.rfft(a, size) * np.fft.rfft(b, size), size)[:count]


class Wave:
    """Mono samples. `a + b` mixes two waves and `0.5 * a` turns one down."""

    __array_ufunc__ = None

    def __init__(self, samples):
        self.samples = np.asarray(samples, dtype=float)

    def __len__(self):
        return len(self.samples)

    def __add__(self, other):
        longer, shorter = sorted((self, other), key=len, reverse=True)
        samples = longer.samples.copy()
        samples[: len(shorter)] += shorter.samples
        return Wave(samples)

    def __rmul__(self, factor):
        return Wave(self.samples * factor)

    def peak(self):
        return np.abs(self.samples).max()

    def peaking_at(self, peak=1):
        return peak / (self.peak() or 1) * self

    # Time

    def at(self, seconds):
        return Wave(np.pad(self.samples, (frames(seconds), 0)))

    def lasting(self, seconds):
        """Cut, or filled up with silence."""
        return Wave(np.pad(self.samples, (0, frames(seconds)))[: frames(seconds)])

    def slowed(self, factor):
        """Longer and deeper, like a tape."""
        return Wave(np.interp(np.arange(int(len(self) * factor)) / factor, np.arange(len(self)), self.samples))

    def wrapped(self, seconds):
        """A loop of this length, in which whatever rings past the end is heard over the start."""
        count = frames(seconds)
        return Wave(np.pad(self.samples, (0, -len(self) % count)).reshape(-1, count).sum(axis=0))

    def crossfaded(self, seconds):
        """A loop of steady noise, `seconds` shorter, whose end fades into its start."""
        count = frames(seconds)
        share = np.linspace(0, 1, count)
        samples = self.samples[:-count].copy()
        samples[:count] = samples[:count] * np.sqrt(share) + self.samples[-count:] * np.sqrt(1 - share)
        return Wave(samples)

    # Envelopes

    def struck(self, attack=0.001):
        """Rises in `attack` and dies away over its whole length."""
        fall = np.exp(-_SIXTY_DECIBELS * np.linspace(0, 1, len(self)))
        rise = np.minimum(np.arange(len(self)) / (attack * RATE), 1)
        return Wave(self.samples * rise * (fall - fall[-1])).peaking_at(self.peak())

    def shaped(self, *levels):
        """Passes through these levels, evenly spaced."""
        return Wave(self.samples * glide(levels, len(self)))

    def rough(self, hertz, depth=1):
        """Flutters at random."""
        return Wave(self.samples * (1 - depth * (0.5 + 0.5 * wobble(len(self), hertz))) ** 2).peaking_at(self.peak())

    # Colour

    def low(self, hertz, q=0.7):
        return self._filtered(hertz, lambda s: 1 / (s * s + s / q + 1))

    def high(self, hertz, q=0.7):
        return self._filtered(hertz, lambda s: s * s / (s * s + s / q + 1))

    def band(self, hertz, q=1.5):
        return self._filtered(hertz, lambda s: s / q / (s * s + s / q + 1))

    def driven(self, amount):
        """Overdriven: 1 is warm, 4 is torn."""
        return Wave(np.tanh(amount * self.peaking_at().samples)).peaking_at(self.peak())

    def room(self, seconds, wet=0.25, brightness=4000):
        """With an echo that takes `seconds` to die away, and darkens as it does."""
        echo = noise(seconds).low((brightness, brightness / 3, brightness / 6)).struck(0.01).at(0.012).samples
        reflected = convolve(self.samples, echo)
        return self + Wave(reflected * wet * np.linalg.norm(self.samples) / np.linalg.norm(reflected))

    def _filtered(self, hertz, response):
        if np.ndim(hertz) == 0:
            size = 1 << (len(self) + frames(0.1)).bit_length()
            spectrum = np.fft.rfft(self.samples, size) * response(1j * np.fft.rfftfreq(size, 1 / RATE) / hertz)
            samples = np.fft.irfft(spectrum, size)
        else:
            samples = self._swept(hertz, response)
        return Wave(samples[: len(self)]).peaking_at(self.peak())

    def _swept(self, hertz, response):
        """Filters short overlapping slices, each at its own frequency."""
        hop, size = 256, 2048
        slices = np.lib.stride_tricks.sliding_window_view(np.pad(self.samples, (hop, 2 * hop)), 2 * hop)[::hop]
        s = 1j * np.fft.rfftfreq(size, 1 / RATE) / glide(hertz, len(slices))[:, None]
        filtered = np.fft.irfft(np.fft.rfft(slices * np.hanning(2 * hop + 1)[:-1], size) * response(s))
        samples = np.zeros(len(slices) * hop + size)
        for index, piece in enumerate(filtered):
            samples[index * hop : index * hop + size] += piece
        return samples[hop:]


def mix(*waves):
    return sum(waves[1:], waves[0])


def noise(seconds):
    return Wave(dice.standard_normal(frames(seconds))).peaking_at()


def crackle(seconds, per_second):
    """Sparse ticks of uneven strength. `per_second` may glide."""
    count = frames(seconds)
    ticks = dice.rand(count) < glide(per_second, count) / RATE
    return Wave(ticks * dice.uniform(-1, 1, count) ** 3).peaking_at()


def _cycles(hertz, seconds, jitter):
    count = frames(seconds)
    return np.cumsum(glide(hertz, count) * (1 + jitter * wobble(count, 45))) / RATE


def sine(hertz, seconds, jitter=0):
    return Wave(np.sin(2 * np.pi * _cycles(hertz, seconds, jitter)))


def saw(hertz, seconds, jitter=0):
    cycles = _cycles(hertz, seconds, jitter)
    phase, step = cycles % 1, np.gradient(cycles)
    # Rounding each drop over two samples keeps high notes from aliasing.
    rounding = np.maximum(1 - phase / step, 0) ** 2 - np.maximum(1 - (1 - phase) / step, 0) ** 2
    return Wave(2 * phase - 1 + rounding)


def ring(hertz, seconds, partials):
    """A struck body that sounds these multiples of `hertz`; the higher ones are weaker and shorter."""
    modes = [between(0.7, 1) / n**0.7 * sine(hertz * n, seconds / n**0.5).struck() for n in partials
             if hertz * n < RATE / 2]
    return mix(*modes).peaking_at()


def note(name):
    """The frequency of a note such as "a4", "f#3" or "bb5"."""
    return 440 * 2 ** ((key_of(name) - key_of("a4")) / 12)


def key_of(name):
    """The MIDI number of a note."""
    accidental = {"": 0, "#": 1, "b": -1}[name[1:-1]]
    return "c.d.ef.g.a.b".index(name[0]) + accidental + 12 * (int(name[-1]) + 1)
