"""Joins the text sources into Langbase.json, or says what is wrong with them. docs/text.md has the format."""

import argparse
import json
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

from font_glyphs import characters_of

LANGUAGES = ("RU", "EN", "DE", "FR", "IT", "ES", "PT")
ANY_LANGUAGE = "ALL"
PLACE = re.compile(r"\{\d\}")
COLOR_TAG = re.compile(r"</?color[^>]*>")


@dataclass
class Entry:
    code: str
    where: str
    texts: dict[str, str] = field(default_factory=dict)

    def text(self, language):
        return self.texts.get(language, self.texts.get(ANY_LANGUAGE))


class Langbase:
    def __init__(self, drawable: set[str]):
        self.entries: dict[str, Entry] = {}
        self.faults: list[str] = []
        self._drawable = drawable | {"\n"}

    def read(self, source: Path):
        try:
            lines = source.read_text(encoding="utf-8-sig").split("\n")
        except UnicodeDecodeError as error:
            self.faults.append(f"{source}: error: {error}")
            return
        entry = None
        for number, line in enumerate(lines, start=1):
            line, where = line.strip(" \t"), f"{source}:{number}"
            if not line or line.startswith("#"):
                continue
            if heading := re.fullmatch(r"\[(.+)\]", line):
                entry = self._begin(Entry(heading[1], where))
            elif entry:
                self._add_text(entry, line, where)
            else:
                self.faults.append(f"{where}: error: a text comes before any [code]")

    def check(self):
        for entry in self.entries.values():
            if missing := [language for language in LANGUAGES if entry.text(language) is None]:
                self._fault(entry.where, entry, f"has no text in {', '.join(missing)}")
                continue
            for language in LANGUAGES:
                for what, find in (("places", _places), ("colour tags", _color_tags)):
                    if find(entry.text(language)) != find(entry.text("EN")):
                        self._fault(entry.where, entry, f"has other {what} in {language} than in EN")

    def to_json(self):
        def describe(entry):
            items = [{"language": language, "descriptionItem": entry.text(language)} for language in LANGUAGES]
            return {"descriptionCode": entry.code, "descriptionItems": items}

        return json.dumps({"descriptions": [describe(entry) for entry in self.entries.values()]}, ensure_ascii=False)

    def _begin(self, entry):
        first = self.entries.setdefault(entry.code, entry)
        if first is not entry:
            self._fault(entry.where, entry, f"is repeated; it is first at {first.where}")
        return entry

    def _add_text(self, entry, line, where):
        language, _, text = line.partition(" ")
        text = text.lstrip(" ").replace("\\n", "\n").replace("\\s", " ")
        if language not in (*LANGUAGES, ANY_LANGUAGE):
            self._fault(where, entry, f'has a line that starts with "{language}", which is no language')
        elif language in entry.texts:
            self._fault(where, entry, f"has two texts in {language}")
        for character in sorted(set(text) - self._drawable):
            self._fault(where, entry, f'uses "{character}" (U+{ord(character):04X}), which the fonts lack')
        entry.texts[language] = text

    def _fault(self, where, entry, message):
        self.faults.append(f"{where}: error: [{entry.code}] {message}")


def _places(text):
    return set(PLACE.findall(text))


def _color_tags(text):
    return sorted(COLOR_TAG.findall(text))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--font", type=Path, action="append", required=True)
    parser.add_argument("--output", type=Path, required=True)
    parser.add_argument("sources", type=Path, nargs="*")
    arguments = parser.parse_args()

    langbase = Langbase(set.intersection(*map(characters_of, arguments.font)))
    for source in arguments.sources:
        langbase.read(source)
    langbase.check()
    if langbase.faults:
        sys.exit("\n".join(langbase.faults))
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    arguments.output.write_text(langbase.to_json(), encoding="utf-8")


if __name__ == "__main__":
    main()
