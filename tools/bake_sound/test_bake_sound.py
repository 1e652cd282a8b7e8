import json
import tempfile
import unittest
from pathlib import Path

from bake_sound import bake, join
from master import BakeError
from score import Score

HEADING = "tempo 120\npart piano 1 lowest=c3\nsection a\n"


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def bake(self, recipes):
        source = self.folder / "toys.py"
        source.write_text(f"from foley import *\n{recipes}")
        return bake(source, self.folder)

    def test_a_sound_has_its_stated_length_and_ignores_its_neighbours(self):
        lengths = self.bake('family("a/step", 2, length=0.5)(thud)')
        first, second = ((self.folder / f"a/step_{n}.ogg").read_bytes() for n in (1, 2))
        self.assertEqual(lengths, {"a/step_1": 0.5, "a/step_2": 0.5})
        self.assertNotEqual(first, second)

        self.bake('sound("a/knock")(wood)\nfamily("a/step", 2, length=0.5)(thud)')
        self.assertEqual((self.folder / "a/step_1.ogg").read_bytes(), first)

    def test_a_bad_recipe_is_refused_by_name(self):
        for recipes, fault in (
            ('sound("x", level=-2)(latch)', "would clip"),
            ('sound("x", loop=True)(lambda: sine(100, 0.1025))', "clicks"),
            ('sound("x")(lambda: 0 * wood())', "is silent"),
            ('sound("x")(lambda: kazoo())', "is broken"),
            ('sound("x")(wood)\nsound("x")(thud)', "is declared twice"),
        ):
            with self.subTest(fault), self.assertRaisesRegex(BakeError, f'toys.py: "x" {fault}'):
                self.bake(recipes)

    def test_joining_drops_stale_files_and_refuses_a_name_from_two_sources(self):
        self.bake('sound("old")(wood)')
        one, two = self.folder / "one.py.json", self.folder / "two.py.json"
        one.write_text(json.dumps(self.bake('sound("new", length=1)(wood)')))
        join([one], self.folder)
        self.assertEqual([file.name for file in self.folder.glob("*.ogg")], ["new.ogg"])
        self.assertEqual(json.loads((self.folder / "sounds.json").read_text()), {"new": {"length": 1}})

        two.write_text(one.read_text())
        with self.assertRaisesRegex(BakeError, '"new" .* one.py and two.py'):
            join([one, two], self.folder)


class ScoreTest(unittest.TestCase):
    def test_figures_follow_the_chords_and_ties_cross_bars(self):
        score = Score(HEADING + "chords: Dm | Bb A\npiano: 1+10:2 3\n"
                      "section b like a\npiano: r:3 f#4:1\n| ~:1.5 r:2.5\nplay a b")
        self.assertEqual([(note.start, note.length, note.key) for note in score.parts["piano"].notes],
                         [(0, 2, 50), (0, 2, 65), (2, 2, 53), (4, 2, 58), (4, 2, 74), (6, 2, 61), (11, 2.5, 66)])
        self.assertEqual(score.seconds(score.beats), 8)

    def test_a_slip_is_refused_with_its_line(self):
        for line, fault in (("piano: c4:4 | c4:3", "bar 2 has 3 beats"), ("piano: h4:4", 'cannot play "h4"'),
                            ("tuba: c4:4", "'tuba' is not known"), ("piano: r:4 | r | r", "3 bars do not fill")):
            with self.subTest(line), self.assertRaisesRegex(BakeError, f"line 5: {fault}"):
                Score(f"{HEADING}chords: C | G\n{line}\nplay a")
