#!/usr/bin/env python3
"""Plays for a long while and watches the game's resident memory: each round is a night and a day's wave at home on
a strong base, a raid, the lab and the main menu, every frame drawn off screen as the window draws it, with no
waiting. It prints the memory at the menu after each round, and fails if it still grows over the second half of the
run.

    soak.py BUILD-FOLDER [MINUTES] [CSV-FILE]

Resident memory covers all that the game holds: its own objects, textures and the driver's copies of them, glyph
pages, sound buffers, SQLite's caches and the allocator's slack. Over the second half a straight line is fitted to
it; the run fails when that line climbs by more than SLOPE_LIMIT a minute.
"""

import os
import subprocess
import sys
import tempfile
import time

# Rounds differ: a raid's houses and loot, and so its pictures and texts, are drawn at random, and the allocator and
# the display driver keep freed memory for reuse rather than giving it back at once. A flat run wanders by about 20 MiB
# around its level from one round to the next, so a line through ten minutes of it (about 120 rounds) is good to
# about half a MiB a minute. The limit is four times that, and still a fifth of the growth players saw, 9 MiB a minute
# of real play; a round here is a few seconds, some minutes of play.
SLOPE_LIMIT = 2  # MiB a minute

BASE = '{"isd":false,"day":6,"blts":5000,"meds":200,"food":500,"watr":500,"rms":4}'
ROUND = f"""base {BASE}
enter OfflineHome
until nextdayButton 10
tap nextdayButton
dismiss OraculYes
tap speedButton
tap speedButton
wait 60
enter OfflineRaid
wait 20
enter OnlineLab
wait 20
enter MM
wait 5
""".splitlines()


def resident_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def slope(points):
    """Least squares, in the units of the points' second over their first."""
    n = len(points)
    mean_x = sum(x for x, _ in points) / n
    mean_y = sum(y for _, y in points) / n
    across = sum((x - mean_x) ** 2 for x, _ in points)
    return sum((x - mean_x) * (y - mean_y) for x, y in points) / across if across else 0


def main():
    playtest = os.path.join(os.path.abspath(sys.argv[1]), "bin", "dunmere-playtest")
    minutes = float(sys.argv[2]) if len(sys.argv) > 2 else 20
    table = open(sys.argv[3], "w") if len(sys.argv) > 3 else None
    with tempfile.TemporaryDirectory() as data:
        game = subprocess.Popen([playtest, "--data", data, "--size", "1280x720", "--draw"], cwd="/", text=True,
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=dict(os.environ, LC_ALL="C"))
        started = time.monotonic()
        curve = []
        try:
            while time.monotonic() - started < minutes * 60:
                for command in ROUND:
                    game.stdin.write(command + "\n")
                    game.stdin.flush()
                    answer = game.stdout.readline()
                    if '"ok":true' not in answer:
                        raise SystemExit(f"{command}: {answer.strip() or 'the playtest stopped'}")
                elapsed = (time.monotonic() - started) / 60
                curve.append((elapsed, resident_mib(game.pid)))
                print(f"round {len(curve):3}  {elapsed:5.1f} min  {curve[-1][1]:6.1f} MiB", flush=True)
                if table:
                    print(f"{elapsed:.2f},{curve[-1][1]:.1f}", file=table, flush=True)
        finally:
            game.stdin.close()
            game.terminate()
            game.wait(timeout=30)
    second_half = [point for point in curve if point[0] >= curve[-1][0] / 2]
    if len(second_half) < 3:
        raise SystemExit("too few rounds to tell")
    climb = slope(second_half)
    print(f"from {curve[0][1]:.0f} to {curve[-1][1]:.0f} MiB; over the second half {climb:+.2f} MiB a minute")
    if climb > SLOPE_LIMIT:
        raise SystemExit(f"resident memory keeps growing: {climb:.2f} MiB a minute, more than {SLOPE_LIMIT}")


if __name__ == "__main__":
    main()
