"""Joins the text sources into Langbase.json, or says what is wrong with them. docs/text.md has the format."""

import argparse
import gettext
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
# Where the country names of each language are found among the system's translations, the first that exists.
COUNTRY_CATALOGUES = {"RU": ("ru",), "DE": ("de",), "FR": ("fr",), "IT": ("it",), "ES": ("es",), "PT": ("pt_BR", "pt")}
COUNTRY_PREFIX = "country"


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

    def add_countries(self, countries, standard, catalogues):
        """Gives each country a text "country" + its code, unless a source does: English as the game's list has it, and
        in the other languages as the system's translations of the standard's names have it. `standard` maps a code to
        the standard's entry, and `catalogues` a language to its translations."""
        added = []
        for country in countries:
            code = COUNTRY_PREFIX + country["code"]
            if code in self.entries:
                continue
            name = country["name"]
            entry = self.entries[code] = Entry(code, "the country list", {"EN": name, ANY_LANGUAGE: name})
            added.append(entry)
            known = standard.get(country["code"])
            for language, catalogue in catalogues.items() if known else ():
                names = [known.get("common_name"), known["name"]]
                translated = [catalogue.gettext(name) for name in names if name and catalogue.gettext(name) != name]
                # A name that the fonts cannot draw is not used; with none, the country stays in English.
                if drawn := [text for text in translated if set(text) <= self._drawable]:
                    entry.texts[language] = drawn[0]
        for language in catalogues:
            _shorten_inverted_names(added, language)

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


def _shorten_inverted_names(entries, language):
    """The standard names some countries "Russia, Federation of"; where the game's English name is short, so is the
    translation, as long as no two countries then share a name."""
    short = {}
    for entry in entries:
        text = entry.texts.get(language, "")
        if ", " in text and ", " not in entry.texts["EN"]:
            short[entry.code] = text.split(", ")[0]
    taken = [short.get(entry.code, entry.text(language)) for entry in entries]
    for entry in entries:
        if entry.code in short and taken.count(short[entry.code]) == 1:
            entry.texts[language] = short[entry.code]


def _country_translations(iso_codes, locale):
    entries = json.loads((iso_codes / "iso_3166-1.json").read_text(encoding="utf-8"))["3166-1"]
    catalogues = {}
    for language, folders in COUNTRY_CATALOGUES.items():
        files = [locale / folder / "LC_MESSAGES" / "iso_3166-1.mo" for folder in folders]
        found = next((file for file in files if file.exists()), files[-1])
        with found.open("rb") as catalogue:
            catalogues[language] = gettext.GNUTranslations(catalogue)
    return {entry["alpha_2"]: entry for entry in entries}, catalogues


def _places(text):
    return set(PLACE.findall(text))


def _color_tags(text):
    return sorted(COLOR_TAG.findall(text))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--font", type=Path, action="append", required=True)
    parser.add_argument("--output", type=Path, required=True)
    parser.add_argument("--countries", type=Path, help="the game's country list, whose names are baked in too")
    parser.add_argument("--iso-codes", type=Path, default=Path("/usr/share/iso-codes/json"))
    parser.add_argument("--locale", type=Path, default=Path("/usr/share/locale"))
    parser.add_argument("sources", type=Path, nargs="*")
    arguments = parser.parse_args()

    langbase = Langbase(set.intersection(*map(characters_of, arguments.font)))
    for source in arguments.sources:
        langbase.read(source)
    if arguments.countries:
        try:
            standard, catalogues = _country_translations(arguments.iso_codes, arguments.locale)
        except OSError as error:
            sys.exit(f"{error}\nThe country names come from the iso-codes package (packages.txt).")
        countries = json.loads(arguments.countries.read_text(encoding="utf-8"))["countrydata"]
        langbase.add_countries(countries, standard, catalogues)
    langbase.check()
    if langbase.faults:
        sys.exit("\n".join(langbase.faults))
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    arguments.output.write_text(langbase.to_json(), encoding="utf-8")


if __name__ == "__main__":
    main()
