"""Reads which characters a TrueType font can draw."""

import struct
from pathlib import Path

_UNICODE_ENCODINGS = {(0, 3), (0, 4), (3, 1), (3, 10)}


def characters_of(font: Path) -> set[str]:
    data = font.read_bytes()
    cmap = _table_offset(data, b"cmap")
    points = set()
    for index in range(_u16(data, cmap + 2)):
        platform, encoding, offset = struct.unpack_from(">HHI", data, cmap + 4 + 8 * index)
        reader = {4: _segments, 12: _groups}.get(_u16(data, cmap + offset))
        if reader and (platform, encoding) in _UNICODE_ENCODINGS:
            points.update(reader(data, cmap + offset))
    return set(map(chr, points))


def _u16(data, offset):
    return struct.unpack_from(">H", data, offset)[0]


def _table_offset(data, wanted):
    tables = (struct.unpack_from(">4sIII", data, 12 + 16 * index) for index in range(_u16(data, 4)))
    return next(offset for tag, _, offset, _ in tables if tag == wanted)


def _segments(data, table):
    """Format 4: parallel arrays of last characters, first characters, glyph deltas and offsets of glyph lists."""
    array_size = _u16(data, table + 6)
    for step in range(0, array_size, 2):
        last = _u16(data, table + 14 + step)
        first, delta, glyph_list = (_u16(data, table + 16 + n * array_size + step) for n in (1, 2, 3))
        glyphs = table + 16 + 3 * array_size + step + glyph_list
        for point in range(first, last + 1):
            if _u16(data, glyphs + 2 * (point - first)) if glyph_list else (point + delta) & 0xFFFF:
                yield point


def _groups(data, table):
    """Format 12: plain ranges of characters."""
    for index in range(struct.unpack_from(">I", data, table + 12)[0]):
        first, last = struct.unpack_from(">II", data, table + 16 + 12 * index)
        yield from range(first, last + 1)
