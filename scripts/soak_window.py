#!/usr/bin/env python3
"""Plays the real game in a window for a long while, with its sound, and watches its resident memory: each round goes
from the main menu to the home base, lets days and nights pass there at the top speed, and goes back to the menu
through the pause panel, with real clicks where the playtest driver lays out each button. Run it under xvfb-run with
a screen of the window's size; for sound with no sound card, give OpenAL its null output (ALSOFT_DRIVERS=null), which
still mixes every source as a device would.

    soak_window.py BUILD-FOLDER [MINUTES] [CSV-FILE] [--size 1280x720]

It prints the memory at the menu after each round and fails, as soak.py does, when a line fitted to the second half
of the run climbs by more than soak.SLOPE_LIMIT a minute.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # leave no cache of the scripts it borrows from in the tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import soak  # noqa: E402
import startup  # noqa: E402

# A scene change takes a second or two; longer means a click missed, and the round tries again.
startup.LONGEST_WAIT = 20

AT_HOME = 8  # seconds of each round at the home base, played at the top speed
AT_MENU = 8


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("minutes", nargs="?", type=float, default=20)
    parser.add_argument("table", nargs="?")
    parser.add_argument("--size", default=startup.SIZE, help="the window's, as the screen's")
    arguments = parser.parse_args()
    build = os.path.abspath(arguments.build)
    minutes = arguments.minutes
    table = open(arguments.table, "w") if arguments.table else None
    startup.SIZE = arguments.size
    program = os.path.join(build, "bin", "dunmere")
    playtest = os.path.join(build, "bin", "dunmere-playtest")
    home = "tap StartOffline\ntap CloudKVMRLoadNo\nwait 2"
    play = startup.centre_of(playtest, "StartOffline")
    new_base = startup.centre_of(playtest, "CloudKVMRLoadNo", "tap StartOffline")
    skip = startup.centre_of(playtest, "TutorialSkip", home)
    speed = startup.centre_of(playtest, "speedButton", f"{home}\ntap TutorialSkip")
    pause = startup.centre_of(playtest, "PauseOpen", f"{home}\ntap TutorialSkip")
    quit_open = startup.centre_of(playtest, "QuitOpen", f"{home}\ntap TutorialSkip\ntap PauseOpen\nwait 1")
    quit_yes = startup.centre_of(playtest, "QuitYes", f"{home}\ntap TutorialSkip\ntap PauseOpen\nwait 1\n"
                                 "tap QuitOpen\nwait 1")
    # What a night may bring: a newcomer's "Welcome", and "Next day".
    first_night = f"{home}\ntap TutorialSkip\ntap speedButton\ntap speedButton\nuntil newsurvPanel 120"
    welcome = startup.centre_of(playtest, "CloseNewSurv", first_night)
    next_day = startup.centre_of(playtest, "nextdayButton", f"{first_night}\ntap CloseNewSurv\ndismiss EventClose\n"
                                 "until tutorialText 10\ntap TutorialSkip\nuntil nextdayButton 10")
    # The backup question that may greet the return to the menu: a point of its "Not now" that lies on no button of
    # the menu, so that a click there does nothing when the question is not asked.
    x, y, _, height = next(w["rect"] for w in startup_ui(playtest, f"{home}\ntap TutorialSkip\ntap PauseOpen\n"
                                                          "wait 1\ntap QuitOpen\nwait 1\ntap QuitYes\nwait 2")
                           if w["name"] == "CloudSaveNo")
    not_now = (x + 20, y + height // 2)

    with tempfile.TemporaryDirectory() as data:
        game = startup.Game(program, data)
        started = time.monotonic()
        curve = []
        try:
            game.await_scene("MainMenu")
            time.sleep(1)
            startup.click(play)
            game.await_scene("OnlineHome", lambda: startup.click(new_base))
            time.sleep(2)
            startup.click(skip)
            startup.click(speed)
            startup.click(speed)
            while time.monotonic() - started < minutes * 60:
                time.sleep(AT_HOME)
                # Once the wave is over: welcome whoever came in the night, and begin the next day.
                for point in (welcome, next_day):
                    startup.click(point)
                    time.sleep(1)
                game.shown.clear()
                for tries in range(3):
                    startup.click(pause)
                    time.sleep(1)
                    startup.click(quit_open)
                    time.sleep(1)
                    startup.click(quit_yes)
                    try:
                        game.await_scene("MainMenu")
                        break
                    except SystemExit:
                        if tries == 2:
                            raise
                        startup.click(welcome)
                time.sleep(2)
                startup.click(not_now)
                time.sleep(AT_MENU)
                elapsed = (time.monotonic() - started) / 60
                curve.append((elapsed, soak.resident_mib(game.process.pid)))
                print(f"round {len(curve):3}  {elapsed:5.1f} min  {curve[-1][1]:6.1f} MiB", flush=True)
                if table:
                    print(f"{elapsed:.2f},{curve[-1][1]:.1f}", file=table, flush=True)
                game.shown.clear()
                startup.click(play)
                game.await_scene("OnlineHome")
        finally:
            game.close()
    second_half = [point for point in curve if point[0] >= curve[-1][0] / 2]
    if len(second_half) < 3:
        raise SystemExit("too few rounds to tell")
    climb = soak.slope(second_half)
    print(f"from {curve[0][1]:.0f} to {curve[-1][1]:.0f} MiB; over the second half {climb:+.2f} MiB a minute")
    if climb > soak.SLOPE_LIMIT:
        raise SystemExit(f"resident memory keeps growing: {climb:.2f} MiB a minute, more than {soak.SLOPE_LIMIT}")


def startup_ui(playtest, before):
    """The widgets on the screen after `before`, as the playtest driver lays them out at the window's size."""
    with tempfile.TemporaryDirectory() as data:
        shown = subprocess.run([playtest, "--data", data, "--size", startup.SIZE], input=f"{before}\nui\n", text=True,
                               capture_output=True, check=True, cwd="/").stdout.strip().splitlines()[-1]
    return json.loads(shown)["value"]


if __name__ == "__main__":
    main()
