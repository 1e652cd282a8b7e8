#!/usr/bin/env python3
"""What a frame of each scene costs in the real game: the playtest driver plays a scene's script from
tools/benchmarks/scenes, then holds the scene for a short and for a long while, each drawn frame by frame off screen
as the window would be (`--draw`, 1280 x 720). The difference between the two runs, over the frames between them, is
the cost of one frame held there: the CPU time of all the process's threads (the software renderer's included) and
the wall-clock time. With several build folders it runs each in turn, `--rounds` times over, so that builds are
compared under the same load.

    scene_frames.py BUILD-FOLDER [BUILD-FOLDER...] [--scenes battle,city,...] [--short 3] [--long 13] [--rounds 2]
        [--no-draw]
"""

import argparse
import os
import resource
import subprocess
import tempfile
import time

SCENES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "benchmarks", "scenes")
# On the ride the car is driven in bursts, easing off and leaning forward after each, as a player keeps it level.
RIDE_BURST = "hold accButton 2\nhold RRButton 0.5\nwait 0.3\n"
RIDE_BURST_FRAMES = 84


def hold(scene, seconds):
    """The commands that hold the scene for about `seconds`, and the frames they take."""
    if scene == "ride":
        bursts = round(seconds / 2.8)
        return RIDE_BURST * bursts, bursts * RIDE_BURST_FRAMES
    return f"wait {seconds}\n", round(seconds * 30)


def run(build, script, draws):
    """CPU and wall-clock seconds of one playtest run of `script`."""
    playtest = os.path.join(build, "bin", "dunmere-playtest")
    with tempfile.TemporaryDirectory() as data:
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        started = time.monotonic()
        command = [playtest, "--data", data, "--size", "1280x720", "--seed", "1"] + (["--draw"] if draws else [])
        answers = subprocess.run(command, input=script, text=True, capture_output=True, cwd=data, check=True).stdout
        wall = time.monotonic() - started
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
    failed = [line for line in answers.splitlines() if '"ok":false' in line]
    if failed:
        raise SystemExit(f"the scene's script failed: {failed[0]}")
    return after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime, wall


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("builds", nargs="+")
    parser.add_argument("--scenes", default="cards,battle,city,classic,ride")
    parser.add_argument("--short", type=float, default=3)
    parser.add_argument("--long", type=float, default=13)
    parser.add_argument("--rounds", type=int, default=2)
    parser.add_argument("--no-draw", dest="draws", action="store_false")
    arguments = parser.parse_args()
    builds = [os.path.abspath(build) for build in arguments.builds]
    print(f"{'scene':<8} {'build':<40} {'CPU a frame':>12} {'wall a frame':>13}  load")
    for scene in arguments.scenes.split(","):
        with open(os.path.join(SCENES, scene + ".play")) as file:
            prelude = file.read()
        short, short_frames = hold(scene, arguments.short)
        long, long_frames = hold(scene, arguments.long)
        frames = long_frames - short_frames
        for _ in range(arguments.rounds):
            for build in builds:
                cpu_short, wall_short = run(build, prelude + short, arguments.draws)
                cpu_long, wall_long = run(build, prelude + long, arguments.draws)
                load = open("/proc/loadavg").read().split()[0]
                print(f"{scene:<8} {build:<40} {(cpu_long - cpu_short) / frames * 1000:9.2f} ms "
                      f"{(wall_long - wall_short) / frames * 1000:10.2f} ms  {load}", flush=True)


if __name__ == "__main__":
    main()
