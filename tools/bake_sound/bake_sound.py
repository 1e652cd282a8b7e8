"""Bakes recipes and scores into Ogg Vorbis files and lists them in sounds.json. See docs/sound.md."""

import argparse
import json
import sys
import traceback
import zlib
from pathlib import Path

import synth
from band import perform
from master import BakeError, encode, master
from recipe import Recipe, read_recipes
from score import Score


def recipes_in(source, sound_font):
    if source.suffix != ".score":
        return read_recipes(source)
    score = Score(source.read_text(encoding="utf-8"))
    name = f"{source.parent.name}/{source.stem}"
    return [Recipe(name, lambda: perform(score, sound_font), score.settings["level"], loop=True)]


def bake(source, folder, sound_font=None):
    """Writes the sounds of one source and gives their lengths."""
    lengths, where = {}, f"{source}:"
    try:
        for recipe in recipes_in(source, sound_font):
            where = f'{source}: "{recipe.name}"'
            if recipe.name in lengths:
                raise BakeError("is declared twice")
            synth.dice.seed(zlib.crc32(recipe.name.encode()))
            samples = master(recipe.make(), recipe)
            encode(samples, folder / f"{recipe.name}.ogg")
            lengths[recipe.name] = round(len(samples) / synth.RATE, 5)
    except BakeError as error:
        raise BakeError(f"{where} {error}") from error
    except Exception as error:
        raise BakeError(f"{where} is broken\n{traceback.format_exc()}") from error
    return lengths


def join(listings, folder):
    """Writes sounds.json, and removes the files that no source makes any more."""
    sounds, makers = {}, {}
    for listing in listings:
        for name, length in json.loads(listing.read_text()).items():
            if name in sounds:
                raise BakeError(f'"{name}" is declared in both {makers[name]} and {listing.stem}')
            sounds[name], makers[name] = {"length": length}, listing.stem
    for file in set(folder.rglob("*.ogg")) - {folder / f"{name}.ogg" for name in sounds}:
        file.unlink()
    _write_json(folder / "sounds.json", sounds)


def _write_json(file, value):
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps(value, indent=1, sort_keys=True))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--into", type=Path, required=True, help="the folder of baked sounds")
    commands = parser.add_subparsers(dest="command", required=True)
    one = commands.add_parser("bake", help="bake one source and list its sounds")
    one.add_argument("--sound-font", type=Path)
    one.add_argument("source", type=Path)
    one.add_argument("listing", type=Path)
    commands.add_parser("join", help="join the listings").add_argument("listings", type=Path, nargs="*")
    arguments = parser.parse_args()
    try:
        if arguments.command == "bake":
            _write_json(arguments.listing, bake(arguments.source, arguments.into, arguments.sound_font))
        else:
            join(arguments.listings, arguments.into)
    except BakeError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
