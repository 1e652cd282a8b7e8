import tempfile
import unittest
from pathlib import Path

from bake_text import Langbase


def bake(source):
    langbase = Langbase(set(map(chr, range(32, 127))))
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "menu.txt"
        file.write_text(source, encoding="utf-8")
        langbase.read(file)
    langbase.check()
    return langbase


class LangbaseTest(unittest.TestCase):
    def test_all_fills_the_languages_not_listed(self):
        langbase = bake("# Guns\n[AK-47 v.2]\nALL {0} of {1}\\n#1\\s\nDE {1}: {0}\n")
        entry = langbase.entries["AK-47 v.2"]
        self.assertEqual(langbase.faults, [])
        self.assertEqual((entry.text("PT"), entry.text("DE")), ("{0} of {1}\n#1 ", "{1}: {0}"))

    def test_a_fault_names_file_line_and_code(self):
        for source, fault in (
            ("[a]\nRU x\nEN x\nDE x\nFR x\nES x", r":1: error: \[a\] has no text in IT, PT"),
            ("[a]\nALL x\n[a]\nALL y", r":3: error: \[a\] is repeated.*menu.txt:1"),
            ("[a]\nALL x\nFR \u2603", r":3: error: \[a\].*U\+2603"),
            ("[a]\nALL {0}\nIT {1}", r":1: error: \[a\] has other places in IT"),
            ("[a]\nALL <color=red>x</color>\nES <color=red>x", r":1: error: \[a\] has other colour tags in ES"),
            ("[a]\nALL x\nEN x\nEN y", r":4: error: \[a\] has two texts"),
            ("[a]\nALL x\nand more", r":3: error: \[a\].*no language"),
            ("EN x", r":1: error: a text comes before"),
        ):
            with self.subTest(source):
                self.assertRegex("\n".join(bake(source).faults), "menu.txt" + fault)


class Catalogue:
    def __init__(self, names):
        self.names = names

    def gettext(self, name):
        return self.names.get(name, name)


class CountryNamesTest(unittest.TestCase):
    def test_countries_are_named_in_each_language_unless_a_source_names_them(self):
        langbase = bake("[countryFR]\nALL France\nDE Frankreich!\n")
        countries = [{"code": code, "name": name} for code, name in
                     (("FR", "France"), ("RU", "Russia"), ("KR", "Korea (South)"), ("KP", "Korea (North)"),
                      ("GBENG", "England"), ("BO", "Bolivia"))]
        standard = {"FR": {"name": "France"}, "RU": {"name": "Russian Federation"},
                    "KR": {"name": "Korea, Republic of", "common_name": "South Korea"},
                    "KP": {"name": "Korea, Democratic People's Republic of"},
                    "BO": {"name": "Bolivia, Plurinational State of", "common_name": "Bolivia"}}
        catalogue = Catalogue({"France": "Frankreich", "Russian Federation": "Russland, Foederation", "Korea, Republic of":
                               "Korea, Republik", "Korea, Democratic People's Republic of": "Korea, Volksrepublik",
                               "Bolivia, Plurinational State of": "Bolivien, Staat", "Bolivia": "Bolivi\u2603"})
        langbase.add_countries(countries, standard, {"DE": catalogue})
        langbase.check()
        self.assertEqual(langbase.faults, [])
        texts = {code: langbase.entries["country" + code].text("DE") for code in ("FR", "RU", "KR", "KP", "GBENG", "BO")}
        # The source wins; an inverted name is cut short unless two would then be one; the common name comes first,
        # unless the fonts lack its letters; a country the standard lacks stays in English.
        self.assertEqual(texts, {"FR": "Frankreich!", "RU": "Russland", "KR": "Korea, Republik",
                                 "KP": "Korea, Volksrepublik", "GBENG": "England", "BO": "Bolivien"})
        self.assertEqual(langbase.entries["countryRU"].text("PT"), "Russia")
