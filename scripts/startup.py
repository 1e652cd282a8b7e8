#!/usr/bin/env python3
"""Times the real game from its launch to the main menu's first picture, and from the click on "Play" to the home
base's, in a window on an X display (run it under xvfb-run). Beside it, in each run, a bare window (`bare_window`,
which opens as the game's screen does) from its launch to its first picture: the floor that SDL, the display and the
driver set. Prints the median and the range of several runs.

    startup.py BUILD-FOLDER [RUNS]
"""

import json
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

SIZE = "1280x720"
LONGEST_WAIT = 90


def centre_of(playtest, name, before=""):
    """Where a widget is in a window of this size, as the playtest driver lays it out."""
    with tempfile.TemporaryDirectory() as data:
        shown = subprocess.run([playtest, "--data", data, "--size", SIZE], input=f"{before}\nui\n", text=True,
                               capture_output=True, check=True, cwd="/").stdout.strip().splitlines()[-1]
    x, y, width, height = next(w["rect"] for w in json.loads(shown)["value"] if w["name"] == name)
    return x + width // 2, y + height // 2


class Game:
    """The game (or the bare window) in a window, with the moment that each scene was first drawn."""

    def __init__(self, command):
        self.started = time.monotonic()
        self.shown = {}
        self.process = subprocess.Popen(command, cwd="/",
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                        text=True, env=dict(os.environ, LC_ALL="C"))
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for line in self.process.stderr:
            if line.startswith("showing "):
                self.shown.setdefault(line.split()[1], time.monotonic())

    def await_scene(self, scene, meanwhile=None):
        deadline = time.monotonic() + LONGEST_WAIT
        while scene not in self.shown:
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise SystemExit(f"{scene} was never shown")
            if meanwhile:
                meanwhile()
            time.sleep(0.02)
        return self.shown[scene]

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=30)


def click(point):
    subprocess.run(["xdotool", "mousemove", str(point[0]), str(point[1]), "click", "1"], check=True)


def one_run(program, bare, play, new_base):
    """A bare window, then a first launch of the game, which makes a base, then a second on the same folder, which
    loads it."""
    window = Game([bare, "--size", SIZE, "--seconds", str(LONGEST_WAIT)])
    try:
        figures = {"bare window to picture": window.await_scene("window") - window.started}
    finally:
        window.close()
    with tempfile.TemporaryDirectory() as data:
        for launch in ("first", "again"):
            game = Game([program, "--data", data, "--size", SIZE, "--verbose"])
            try:
                figures[f"{launch} launch to menu"] = game.await_scene("MainMenu") - game.started
                time.sleep(0.5)  # the menu's own fade-in, which a player would wait out too
                clicked = time.monotonic()
                click(play)
                # A first launch asks whether to look for a saved base first; "No" makes a new one.
                extra = (lambda: click(new_base)) if launch == "first" else None
                figures[f"{launch} play to home"] = game.await_scene("OnlineHome", extra) - clicked
            finally:
                game.close()
    return figures


def main():
    build = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    program = os.path.join(build, "bin", "dunmere")
    bare = os.path.join(build, "bin", "bare_window")
    playtest = os.path.join(build, "bin", "dunmere-playtest")
    play = centre_of(playtest, "StartOffline")
    new_base = centre_of(playtest, "CloudKVMRLoadNo", "tap StartOffline")

    figures = {}
    for _ in range(runs):
        for name, seconds in one_run(program, bare, play, new_base).items():
            figures.setdefault(name, []).append(seconds * 1000)
    for name, times in figures.items():
        print(f"{name:<24} median {statistics.median(times):6.0f} ms   ({min(times):.0f} to {max(times):.0f}, "
              f"{len(times)} runs)")


if __name__ == "__main__":
    main()
