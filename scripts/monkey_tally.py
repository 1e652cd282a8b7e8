#!/usr/bin/env python3
"""Adds up what the monkeys of scripts/monkey_reach.sh covered (MONKEY_OUT=DIR keeps their answers).

    scripts/monkey_tally.py DIR...

Prints the steps of each kind of run and of all, the share of the steps spent in each scene, the days the bases saw
(also as a table by kind of run), and which of the panels that tests/screens/Panels.cpp lists were opened at least once and which never were. A run
that broke is named with the error it gave.
"""

import collections
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def registry():
    """The panels a player can open, by the name of their outermost widget."""
    text = (ROOT / "tests/screens/Panels.cpp").read_text()
    return sorted(set(re.findall(r'^\s*\{"\w+", "(\w+)",', text, re.MULTILINE)))


def main():
    steps = collections.Counter()
    runs = collections.Counter()
    kind_scenes = collections.defaultdict(collections.Counter)
    per_scene = collections.Counter()
    panels = collections.Counter()
    days = collections.defaultdict(set)
    broken = []
    for folder in sys.argv[1:]:
        for out in sorted(Path(folder).glob("*.out")):
            kind = out.stem.rsplit("-", 1)[0]
            runs[kind] += 1
            for line in out.read_text(errors="replace").splitlines():
                if not line.startswith("{"):
                    continue
                answer = json.loads(line)
                if not answer["ok"]:
                    broken.append(f"{out.name}: {answer['error']}")
                    continue
                covered = answer["value"]
                if not isinstance(covered, dict) or "stepsIn" not in covered:
                    continue
                steps[kind] += covered["steps"]
                per_scene.update(covered["stepsIn"])
                kind_scenes[kind].update(covered["stepsIn"])
                panels.update(covered["panels"])
                if "from" in covered:
                    days[kind].update(range(covered["from"], covered["to"] + 1))
    total = sum(steps.values())
    print(f"steps: {total:,} ({', '.join(f'{kind} {count:,}' for kind, count in sorted(steps.items()))})")
    print("share of the steps by scene:")
    for scene, count in per_scene.most_common():
        print(f"  {scene or '(none)'}: {count:,} ({100 * count / max(total, 1):.1f}%)")
    print("days seen:", ", ".join(f"{kind} {min(seen)}-{max(seen)}" for kind, seen in sorted(days.items()) if seen))
    print("\n| start | runs | steps | steps by scene | days |\n|---|---|---|---|---|")
    for kind in sorted(runs):
        share = ", ".join(f"{scene} {100 * count / max(steps[kind], 1):.0f}%"
                          for scene, count in kind_scenes[kind].most_common() if count >= steps[kind] / 200)
        seen = f"{min(days[kind])} to {max(days[kind])}" if days[kind] else ""
        print(f"| {kind} | {runs[kind]} | {steps[kind]:,} | {share} | {seen} |")
    print()
    listed = registry()
    reached = [name for name in listed if panels[name]]
    print(f"panels of the registry opened at least once: {len(reached)} of {len(listed)}")
    print("  never opened:", ", ".join(name for name in listed if not panels[name]) or "none")
    others = sorted(name for name in panels if name not in listed)
    print("  opened but not in the registry:", ", ".join(others) or "none")
    for line in broken:
        print("BROKE", line)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
