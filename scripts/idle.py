#!/usr/bin/env python3
"""Measures the game idle at its main menu beside a bare window that presents a cleared frame at the same pace, in
windows on an X display (run it under xvfb-run with a 1920x1080 screen): the share of a core that each takes, and the
median time to draw and present one picture. Once at the default window and once at 1920x1080.

    idle.py BUILD-FOLDER [SECONDS]
"""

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
    bin_folder = os.path.join(os.path.abspath(sys.argv[1]), "bin")
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 10
    print(f"{'window':<10} {'program':<12} {'CPU':>6} {'a picture':>10}")
    for size in (None, "1920x1080"):
        sized = ["--size", size] if size else []
        with tempfile.TemporaryDirectory() as data:
            runs = {
                "bare window": [os.path.join(bin_folder, "bare_window"), "--seconds", str(SETTLE + seconds + 30)],
                "game": [os.path.join(bin_folder, "dunmere"), "--data", data, "--verbose"],
            }
            for name, command in runs.items():
                share, drawn = measure(command + sized, seconds)
                print(f"{size or 'default':<10} {name:<12} {share * 100:5.0f}% {drawn:8.2f} ms")


if __name__ == "__main__":
    main()
