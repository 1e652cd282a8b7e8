#!/usr/bin/env python3
"""Kills the windowed game with SIGKILL around the saves of its outings, and checks that the base always loads again.

    kill_window_saves.py BUILD-FOLDER [KILLS] [SEED] [--workers N] [--only NAME...]

Each play starts the game's own program (`dunmere` of the build, in a window of its own under an Xvfb of its own)
on a prepared folder and plays it with real clicks (xdotool) at the places that the playtest driver gives for each
button: a battle fought to its end, whose rating, losses and spoils are settled on the way home; a city trip left with
the squad inside and its loot picked up; a ride turned back at its start; a classic raid, its first house left at
once, and the way home past whatever meets the team there. A watcher reads the save file every few milliseconds while
the game runs and keeps every state that it passes through.

A whole play of each tells the moments at which its file changes. Each kill then plays it again on a fresh copy of
the folder and kills the game at a random moment, most often just before or after one of those moments, starts the
playtest driver on the folder and checks that the save loads with no warning and nothing moved aside, that its
record holds together, and that it is the start or one of the states that the killed game wrote. The windowed game
draws its own random numbers, so the states of one play are not those of the next: each kill is checked against its
own. KILLS (default 200) are shared among the plays. With SHOTS=DIR the screen before each step is saved in DIR.
"""

import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from dataclasses import dataclass, field
from pathlib import Path

SIZE = "1280x720"
# With SHOTS=DIR, a picture of the screen before each step of each play goes to DIR.
SHOTS = os.environ.get("SHOTS")
PEOPLE = ('"ppl":[{"name":"Riley","skin":3,"id":"riley000","posx":"4.000","posy":"-3.795","st":4,"hp":8,"lv":5,'
          '"lvl":18,"exp":"0.00"},{"name":"Mara","skin":10,"id":"mara0000","posx":"4.600","posy":"-3.795","hp":8,'
          '"lv":5,"lvl":14,"exp":"0.00"},{"name":"Otis","skin":17,"id":"otis0000","posx":"5.200","posy":"-3.795",'
          '"hp":8,"lv":5,"lvl":14,"exp":"0.00"},{"name":"Jun","skin":24,"id":"jun00000","posx":"5.800",'
          '"posy":"-3.795","lvl":1,"exp":"0.00"}],"guns":[{"gun":0,"own":"riley000","hp":95,"lvl":3},'
          '{"gun":3,"own":"mara0000","hp":80,"lvl":3},{"gun":9,"own":"otis0000","hp":65,"lvl":3},'
          '{"gun":22,"own":"jun00000","hp":50}]')
NIGHT = ('{"isd":false,"day":9,"rms":4,"car":1,"btl":1,"raid":true,"rdtm":14,"city":10,"fuel":300,"rds":[30,75,149],'
         '"blts":900,"meds":60,' + PEOPLE + '}')
PREFS = "pref TutorH1 1\npref TutorH2 1\npref TutorH3 1\npref TutorR 1\n"
CLASSIC = ('<KVMR><isDay>false</isDay><day>6</day><bullets>900</bullets><food>200</food><water>200</water>'
           '<medkits>40</medkits><actions>3</actions><raidmaxtime>6</raidmaxtime><blocksHealth>600</blocksHealth>'
           '<pinsHealth>600</pinsHealth><player><Name>Ann</Name><Health>100</Health>'
           '<ID>00000000000000000000000000000001</ID><isPlayer>true</isPlayer></player><people><People><Name>Bob'
           '</Name><Head>3</Head><Body>3</Body><Legs>3</Legs><Health>100</Health>'
           '<ID>00000000000000000000000000000002</ID></People></people><guns><Guns><Gun>AK47</Gun><Lvl>3</Lvl>'
           '<Owner>00000000000000000000000000000001</Owner></Guns><Guns><Gun>Glock</Gun><Lvl>2</Lvl>'
           '<Owner>00000000000000000000000000000002</Owner></Guns></guns></KVMR>')
CLASSIC_PREFS = "pref TutorT1 1\npref TutorT2 1\npref TutorT3 1\npref TutorT4 1\npref TutorT5 1\n"


@dataclass
class Play:
    """A play: how its folder is prepared, and its steps."""
    name: str
    prepare: str
    steps: list
    classic: bool = False
    places: dict = field(default_factory=dict)  # By the step's number: a button's place changes as the play goes.
    anywhere: list = field(default_factory=list)  # The places that an "any" step taps in turn.

    @property
    def save_file(self):
        return "progress.kvmr" if self.classic else "kvmr.data"


# A step is ("tap", NAME), ("hold", NAME, SECONDS), ("sleep", SECONDS), ("scene", NAME) (until the game has shown
# that scene once more), ("any", SECONDS, SCENE, NAME...) (taps whichever of the buttons, once a second, until the
# game shows the scene) or ("try", NAME) (taps once each place where the button stands on the first seeds' screens).
PLAYS = [
    Play("battle", f"base {NIGHT}\n{PREFS}", [
        ("tap", "StartOffline"), ("scene", "OnlineHome"), ("sleep", 1.5), ("tap", "carmodesButton"),
        ("tap", "battleButton"), ("tap", "OpenBattleProps"), ("tap", "battleBulletsSlider@0.6"),
        ("tap", "battleMedsSlider@0.5"), ("tap", "CloseBattleProps"), ("tap", "OpenBattlePeople"), ("tap", "check"),
        ("tap", "check#1"), ("tap", "check#2"), ("tap", "CloseBattlePeople"), ("tap", "GotoBattle"),
        ("scene", "OnlineBattle"), ("sleep", 4), ("tap", "ChooseOpponent"), ("tap", "fenceSelector"),
        ("tap", "selectorButtons"), ("tap", "fenceSelector"), ("tap", "selectorButtons#1"), ("tap", "fenceSelector"),
        ("tap", "selectorButtons#2"), ("sleep", 5), ("tap", "readyButton"), ("sleep", 8), ("tap", "attackButton"),
        ("tap", "attackButton"), ("tap", "attackButton"), ("sleep", 20), ("any", 150, "OnlineHome", "AwardOK"),
        ("sleep", 3)]),
    Play("city", f"base {NIGHT}\n{PREFS}", [
        ("tap", "StartOffline"), ("scene", "OnlineHome"), ("sleep", 1.5), ("tap", "raidButton"),
        ("tap", "cityButton"), ("scene", "OnlineCity"), ("sleep", 3), ("tap", "attackButton"),
        ("tap", "AttackTakeAll"), ("tap", "AttackStart"), ("sleep", 20), ("try", "GetLoot"), ("sleep", 2),
        ("tap", "GoHomeAsk"), ("tap", "GoHomeYes"), ("sleep", 1.5), ("tap", "AwardOK"), ("scene", "OnlineHome"),
        ("sleep", 3)]),
    Play("ride", f"base {NIGHT}\n{PREFS}", [
        ("tap", "StartOffline"), ("scene", "OnlineHome"), ("sleep", 1.5), ("tap", "carmodesButton"),
        ("tap", "rideButton"), ("tap", "ridesButtons#2"), ("scene", "OnlineRide"), ("sleep", 2),
        ("tap", "GoHomeOpen"), ("tap", "GoHome"), ("scene", "OnlineHome"), ("sleep", 3)]),
    Play("classic raid and meeting", f"classic {CLASSIC}\n{CLASSIC_PREFS}", [
        ("tap", "OpenMode"), ("tap", "StartGame"), ("scene", "Scene1"), ("sleep", 1.5), ("tap", "raidButton"),
        ("tap", "RaidChooseOpen"), ("tap", "survcheck#0"), ("tap", "survcheck#1"), ("tap", "MakeRaidChoose"),
        ("hold", "BulletsPlus", 2), ("tap", "MedkitsPlus"), ("tap", "MedkitsPlus"), ("tap", "RaidStart"),
        ("scene", "Raid"), ("sleep", 2), ("tap", "house0"), ("sleep", 1), ("tap", "RunAway"), ("sleep", 1),
        ("tap", "CloseRaidResults"), ("tap", "GoHomeAsk"), ("tap", "GoHome"), ("sleep", 3),
        ("any", 150, "Scene1", "GoHome", "Pay", "StartFight"), ("sleep", 3)], classic=True),
]


def playtest(build, folder, script, seed=1):
    """The driver's answers to a script, on a folder."""
    script_file = folder.parent / f"{folder.name}.play"
    script_file.write_text(script + "\n")
    done = subprocess.run([str(build / "bin/dunmere-playtest"), "--data", str(folder), "--size", SIZE, "--seed",
                           str(seed), str(script_file)], cwd=folder, capture_output=True, text=True, timeout=300)
    return [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]


def driven(play, upto):
    """The driver's script for the play's steps before `upto`."""
    lines = []
    for step in play.steps[:upto]:
        if step[0] == "tap":
            lines.append(f"tap {step[1].partition('@')[0]}")
        elif step[0] == "hold":
            lines.append(f"hold {step[1]} {step[2]}")
        elif step[0] == "scene":
            lines.append("wait 3")
        elif step[0] == "sleep":
            lines.append(f"wait {step[1]}")
    return "\n".join(lines)


def find_places(build, work, play):
    """Where each button of the play is, as the driver lays the same screens out. For an "any" step, the places of
    its buttons on whatever screens the first few seeds lead to, and after each of those buttons is tapped."""
    for index, step in enumerate(play.steps):
        if step[0] not in ("tap", "hold", "any", "try"):
            continue
        folder = work / f"places-{play.name.replace(' ', '_')}-{index}"
        # The menu reads the saves as the game starts, as the windowed game will find them.
        before = f"{play.prepare}\nrestart\n{driven(play, index)}\n"
        if step[0] == "try":
            places = []
            for seed in range(1, 9):
                shutil.rmtree(folder, ignore_errors=True)
                folder.mkdir()
                replies = playtest(build, folder, before + "ui", seed)
                place = centre(replies[-1]["value"] if replies and replies[-1]["ok"] else [], step[1])
                if place and place not in places:
                    places.append(place)
            play.places[index] = places
            continue
        if step[0] != "any":
            shutil.rmtree(folder, ignore_errors=True)
            folder.mkdir()
            replies = playtest(build, folder, before + "ui")
            place = centre(replies[-1]["value"] if replies and replies[-1]["ok"] else [], step[1])
            if not place:
                sys.exit(f"{play.name}: the driver finds no {step[1]} at step {index}: {replies[-1:]}")
            play.places[index] = place
            continue
        # The seed goes before the last tap, which decides what comes.
        lines = driven(play, index).splitlines()
        last = max(number for number, line in enumerate(lines) if line.startswith("tap "))
        for seed in range(1, 9):
            seeded = "\n".join(lines[:last] + [f"seed {seed}"] + lines[last:])
            for name in step[3:]:
                for then in [""] + [f"dismiss {other}\nwait 2\n" for other in step[3:] if other != name]:
                    shutil.rmtree(folder, ignore_errors=True)
                    folder.mkdir()
                    replies = playtest(build, folder,
                                       f"{play.prepare}\nrestart\n{seeded}\nwait 1\n{then}until {name} 300\nui")
                    place = centre(replies[-1]["value"] if replies and replies[-1]["ok"] else [], name)
                    if place and place not in play.anywhere:
                        play.anywhere.append(place)
        if not play.anywhere:
            sys.exit(f"{play.name}: the driver finds none of {step[3:]} at step {index}")


def centre(widgets, name):
    """The middle of the widget "NAME" or "NAME#INDEX"; "NAME@SHARE" is that share of its width from its left."""
    name, _, share = name.partition("@")
    base, _, index = name.partition("#")
    matches = [w for w in widgets if w["name"] == base and w["visible"]]
    index = int(index or 0)
    if len(matches) <= index:
        return None
    x, y, width, height = matches[index]["rect"]
    return x + round(width * float(share or 0.5)), y + height // 2


class Screen:
    """An Xvfb of a worker's own."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{SIZE}x24", "-nolisten",
                                        "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as display:
            self.display = ":" + display.readline().strip()

    def close(self):
        self.server.terminate()
        self.server.wait()


class Watcher(threading.Thread):
    """Keeps every content the file passes through, with the moment it was first seen."""

    def __init__(self, path, started):
        super().__init__(daemon=True)
        self.path, self.started = path, started
        self.seen = []
        self.stop = threading.Event()

    def look(self):
        try:
            content = self.path.read_bytes()
        except FileNotFoundError:
            return
        if not self.seen or self.seen[-1][1] != content:
            self.seen.append((time.monotonic() - self.started, content))

    def run(self):
        while not self.stop.is_set():
            self.look()
            time.sleep(0.002)


class Game:
    """The windowed game on a folder, and the hands that play it."""

    def __init__(self, build, folder, screen):
        self.folder, self.env = folder, dict(os.environ, DISPLAY=screen.display, LC_ALL="C")
        self.log = folder.parent / f"{folder.name}.log"
        with open(self.log, "w") as log:
            self.process = subprocess.Popen([str(build / "bin/dunmere"), "--data", str(folder), "--size", SIZE,
                                             "--verbose"], env=self.env, stderr=log, stdout=subprocess.DEVNULL)

    def shown(self, scene):
        return self.log.read_text(errors="replace").count(f"showing {scene}\n")

    def until_shown(self, scene, times, seconds=60, tap=None):
        for _ in range(int(seconds * 10)):
            if self.shown(scene) >= times or self.process.poll() is not None:
                return self.shown(scene) >= times
            if tap and _ % 10 == 9:
                tap()
            time.sleep(0.1)
        return False

    def click(self, place):
        subprocess.run(["xdotool", "mousemove", str(place[0]), str(place[1]), "click", "1"], env=self.env,
                       check=False, stderr=subprocess.DEVNULL)
        time.sleep(0.6)

    def hold(self, place, seconds):
        subprocess.run(["xdotool", "mousemove", str(place[0]), str(place[1]), "mousedown", "1", "sleep", str(seconds),
                        "mouseup", "1"], env=self.env, check=False, stderr=subprocess.DEVNULL)
        time.sleep(0.6)

    def play(self, play, killed):
        """Plays the steps until they end or `killed` is set; false if the game stalled."""
        if not self.until_shown("MainMenu", 1):
            return False
        # How often each scene has been waited for: the log is the game's own, from its start.
        waited = {}
        for number, step in enumerate(play.steps):
            if killed.is_set():
                return True
            if SHOTS:
                subprocess.run([sys.executable, str(Path(__file__).with_name("screenshot.py")),
                                f"{SHOTS}/{self.folder.name}-{number:02}.png"], env=self.env, check=False)
            kind = step[0]
            if kind == "tap":
                self.click(play.places[number])
            elif kind == "try":
                for place in play.places[number]:
                    self.click(place)
            elif kind == "hold":
                self.hold(play.places[number], step[2])
            elif kind == "sleep":
                killed.wait(step[1])
            elif kind in ("scene", "any"):
                scene = step[1] if kind == "scene" else step[2]
                waited[scene] = waited.get(scene, 0) + 1
                tap = None
                if kind == "any":
                    turn = iter(range(10 ** 6))
                    tap = lambda: self.click(play.anywhere[next(turn) % len(play.anywhere)])
                if not self.until_shown(scene, waited[scene], 60 if kind == "scene" else step[1], tap):
                    return killed.is_set()
        return True

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()


def holds_together(base):
    """What every save must be: each survivor holds one gun, and no counter is negative."""
    for person in base.get("ppl", []):
        if sum(1 for gun in base.get("guns", []) if gun.get("own") == person["id"]) != 1:
            return f"{person['name']} does not hold exactly one gun"
    for key, value in base.items():
        if isinstance(value, int) and not isinstance(value, bool) and value < 0:
            return f"{key} is negative"
    return None


def check(build, folder, play):
    """Reads the killed game's save with the driver: it must load with no warning and nothing moved aside."""
    look = "classicstored" if play.classic else "stored"
    enter = "enter Home" if play.classic else "enter OfflineHome"
    replies = playtest(build, folder, f"{look}\n{enter}\nwait 1\nexpect get warningText == {{\"visible\":false}}")
    failed = [reply for reply in replies if not reply["ok"]]
    if failed or len(replies) < 4:
        return f"the save did not load: {failed[0]['error'] if failed else replies}"
    damaged = list(folder.glob("*.damaged*"))
    if damaged:
        return f"the game moved {damaged[0].name} aside"
    if not play.classic:
        return holds_together(replies[0]["value"])
    return None


def run_once(build, work, play, screen, name, kill_at=None):
    """Plays on a fresh copy of the play's folder; kills it at `kill_at` seconds after its first tap, if given.
    Gives the watcher, whether the play stalled, and the copy."""
    folder = work / name
    shutil.copytree(work / f"start-{play.name.replace(' ', '_')}", folder)
    game = Game(build, folder, screen)
    killed = threading.Event()
    game.until_shown("MainMenu", 1)
    watcher = Watcher(folder / play.save_file, time.monotonic())
    watcher.look()
    watcher.start()
    timer = None
    if kill_at is not None:
        def kill():
            killed.set()
            game.kill()
        timer = threading.Timer(kill_at, kill)
        timer.start()
    finished = game.play(play, killed)
    if timer:
        timer.join()
    else:
        game.process.terminate()
        game.process.wait()
    watcher.stop.set()
    watcher.join()
    return watcher, finished, folder


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path)
    parser.add_argument("kills", type=int, nargs="?", default=200)
    parser.add_argument("seed", type=int, nargs="?", default=1)
    parser.add_argument("--workers", type=int, default=3)
    parser.add_argument("--only", nargs="*")
    arguments = parser.parse_args()
    build = arguments.build.resolve()
    random.seed(arguments.seed)
    plays = [play for play in PLAYS if not arguments.only or play.name.split()[0] in arguments.only]
    work = Path(tempfile.mkdtemp())
    screens = []
    try:
        for play in plays:
            start = work / f"start-{play.name.replace(' ', '_')}"
            start.mkdir()
            if not all(reply["ok"] for reply in playtest(build, start, play.prepare.strip())):
                sys.exit(f"{play.name}: the start could not be written")
            find_places(build, work, play)
        screens = [Screen() for _ in range(arguments.workers)]
        # A whole play of each, for the moments at which its file changes.
        moments = {}
        for play in plays:
            # The windowed game deals its own fields, and a click can land where this one has nothing: a play that
            # stalls is tried again.
            for attempt in range(3):
                watcher, finished, folder = run_once(build, work, play, screens[0],
                                                     f"whole-{play.name.replace(' ', '_')}-{attempt}")
                if finished:
                    break
            if not finished:
                sys.exit(f"{play.name}: the whole play stalled three times; the last log is {folder}.log")
            moments[play.name] = [moment for moment, _ in watcher.seen[1:]]
            print(f"{play.name}: a whole play saved {len(moments[play.name])} times, at "
                  f"{', '.join(f'{moment:.1f}' for moment in moments[play.name])} s", flush=True)
            if not moments[play.name]:
                sys.exit(f"{play.name}: the whole play saved nothing")
        jobs = [(kill, plays[kill % len(plays)]) for kill in range(arguments.kills)]
        found = {play.name: {} for play in plays}
        failures = []
        lock = threading.Lock()

        def worker(screen):
            while True:
                with lock:
                    if not jobs or failures:
                        return
                    kill, play = jobs.pop(0)
                    times = moments[play.name]
                    at = (random.choice(times) + random.uniform(-0.5, 0.5) if random.random() < 0.7
                          else random.uniform(0, times[-1] + 2))
                watcher, _, folder = run_once(build, work, play, screen, f"kill{kill}", max(0.05, at))
                states = [content for _, content in watcher.seen]
                final = (folder / play.save_file).read_bytes() if (folder / play.save_file).exists() else None
                error = check(build, folder, play)
                if not error and final not in states:
                    error = "the save is none of the states that the game wrote"
                with lock:
                    if error:
                        failures.append(f"{play.name}, kill {kill} at {at:.2f} s: {error}; kept in {folder}")
                        return
                    # 0 is the start; n the n-th state that this play wrote.
                    place = states.index(final)
                    found[play.name][place] = found[play.name].get(place, 0) + 1
                shutil.rmtree(folder)

        threads = [threading.Thread(target=worker, args=(screen,)) for screen in screens]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        if failures:
            sys.exit(failures[0])
        for play in plays:
            counts = found[play.name]
            print(f"{play.name}: {sum(counts.values())} kills, each loaded; the state found, by the number of saves "
                  f"before it: {dict(sorted(counts.items()))}")
    finally:
        for screen in screens:
            screen.close()
        if not os.environ.get("KEEP_KILLS"):
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
