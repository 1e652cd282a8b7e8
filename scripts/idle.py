#!/usr/bin/env python3
"""Measures the game idle at its main menu beside a bare window that presents a cleared frame at the same pace, in
windows on an X display (run it under xvfb-run with a 1920x1080 screen): the share of a core that each takes, and the
median time to draw and present one picture. Once at the default window and once at 1920x1080. With more than one
build folder, the game of each is measured in turn beside the same bare window, `--rounds` times over, so that two
builds are compared under the same load.

    idle.py BUILD-FOLDER [BUILD-FOLDER...] [--seconds S] [--rounds N]
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

SETTLE = 4
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """User and system time of the process and all its threads."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def measure(command, seconds):
    """The share of a core over `seconds` once settled, and what the program printed on leaving."""
    process = subprocess.Popen(command, cwd="/", stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True, env=dict(os.environ, LC_ALL="C"))
    try:
        time.sleep(SETTLE)
        before, started = cpu_seconds(process.pid), time.monotonic()
        time.sleep(seconds)
        share = (cpu_seconds(process.pid) - before) / (time.monotonic() - started)
    finally:
        process.terminate()
        output, _ = process.communicate(timeout=30)
    drawn = re.search(r"median ([0-9.]+) ms", output)
    return share, float(drawn.group(1)) if drawn else float("nan")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("builds", nargs="+")
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--rounds", type=int, default=1)
    arguments = parser.parse_args()
    seconds = arguments.seconds
    folders = [os.path.join(os.path.abspath(build), "bin") for build in arguments.builds]
    print(f"{'window':<10} {'program':<36} {'CPU':>6} {'a picture':>10}")
    for _ in range(arguments.rounds):
        for size in (None, "1920x1080"):
            sized = ["--size", size] if size else []
            bare = next(path for path in (os.path.join(folder, "bare_window") for folder in folders) if os.path.exists(path))
            runs = {"bare window": [bare, "--seconds", str(SETTLE + seconds + 30)]}
            for build, folder in zip(arguments.builds, folders):
                runs["game" if len(folders) == 1 else f"game {build}"] = [os.path.join(folder, "dunmere"), "--verbose"]
            for name, command in runs.items():
                with tempfile.TemporaryDirectory() as data:
                    data_option = ["--data", data] if name != "bare window" else []
                    share, drawn = measure(command + data_option + sized, seconds)
                print(f"{size or 'default':<10} {name:<36} {share * 100:5.0f}% {drawn:8.2f} ms", flush=True)


if __name__ == "__main__":
    main()
