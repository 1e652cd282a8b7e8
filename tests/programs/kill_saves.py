#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while it saves, and checks that the base always loads again.

    kill_saves.py PLAYTEST [KILLS] [SEED]

A night base plays into the next day and through its wave, which saves it at least twice. One whole run tells the
states that the file passes through. Each kill then starts that play again from the night, kills it after a random
delay within the length of a whole run, restarts the game on the same folder and reads the base: it must load, with
no damaged file moved aside, and be one of the states of the whole run.

Then a raid loses its whole squad, with a clover at home, and the game is killed while the second chance is asked:
the base on disk must still have its survivors, or there would be nobody to come back to.

Last, the classic home is killed in the same way while its night turns into a day and the wave ends, and its save
must load as one of the states of its whole run.
"""

import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

NIGHT = '{"isd":false,"day":2}'
# Each command is followed by a look at the file, so that the whole run shows every state it saves.
PLAY = """enter OfflineHome
until nextdayButton 5
dismiss TutorialSkip
tap nextdayButton
dismiss OraculYes
tap speedButton
tap speedButton
wait 90
dismiss CloseNewSurv
dismiss EventClose
dismiss GameOverOK
wait 2"""
# Both survivors fall in a ruin that they cannot take.
LOSS = ('{"isd":false,"day":30,"rms":2,"clvr":true,"raid":true,"rdtm":14,"blts":0,"meds":0,'
        '"ppl":[{"name":"Riley","skin":3,"id":"riley000","posx":"4.000","posy":"-3.795","lvl":1,"exp":"0.00"},'
        '{"name":"Mara","skin":10,"id":"mara0000","posx":"4.600","posy":"-3.795","lvl":1,"exp":"0.00"}],'
        '"guns":[{"gun":21,"own":"riley000","hp":40},{"gun":0,"own":"mara0000","hp":-1}]}')
RAID = """pref TutorH3 1
enter OfflineHome
until peopleButton 10
tap raidButton
tap forestButton
until mapPanel 10
tap destroyedHouse0
tap attackButton
tap AttackTakeAll
tap AttackStart
until secondChancePanel 300
wait 30"""
# The reply that tells that the question is open.
ASKED = RAID.splitlines().index("until secondChancePanel 300")
CHECK = """stored
enter OfflineHome
wait 1
expect get warningText == {"visible":false}"""


# The classic home: a night, the next day and its wave, which saves at the start, at the next day and at nightfall.
CLASSIC = ("classic <KVMR><isDay>false</isDay><day>3</day><bullets>400</bullets><food>30</food><water>30</water>"
           "<actions>2</actions><raidmaxtime>6</raidmaxtime><blocksHealth>600</blocksHealth><pinsHealth>600</pinsHealth>"
           "<player><Name>Ann</Name><Health>100</Health><ID>00000000000000000000000000000001</ID><isPlayer>true</isPlayer>"
           "</player><people><People><Name>Bob</Name><Head>3</Head><Body>3</Body><Legs>3</Legs><Health>100</Health>"
           "<ID>00000000000000000000000000000002</ID></People></people><guns><Guns><Gun>AK47</Gun><Lvl>2</Lvl>"
           "<Owner>00000000000000000000000000000001</Owner></Guns><Guns><Gun>Glock</Gun><Lvl>1</Lvl>"
           "<Owner>00000000000000000000000000000002</Owner></Guns></guns></KVMR>\npref TutorT1 1\npref TutorT2 1")
CLASSIC_PLAY = """enter Home
until nextdayButton 5
tap nextdayButton
tap speedButton
tap speedButton
wait 60
dismiss CloseNewSurv
dismiss EventClose
wait 2"""
CLASSIC_CHECK = """classicstored
enter Home
wait 1
expect get warningText == {"visible":false}"""


def run(playtest, folder, script, **options):
    script_file = folder.parent / f"{folder.name}.play"
    script_file.write_text(script + "\n")
    return subprocess.Popen([playtest, "--data", str(folder), str(script_file)], cwd=folder,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, **options)


def answers(process):
    out, _ = process.communicate(timeout=120)
    return [json.loads(line) for line in out.splitlines() if line.startswith("{")]


def canonical(value):
    return json.dumps(value, sort_keys=True)


def main():
    playtest = os.path.realpath(sys.argv[1])
    kills = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    random.seed(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    work = Path(tempfile.mkdtemp())
    try:
        night = work / "night"
        night.mkdir()
        if not answers(run(playtest, night, "base " + NIGHT))[0]["ok"]:
            sys.exit("the night base could not be written")

        survives_kills(playtest, work, night, PLAY, "stored", CHECK, kills)
        kill_while_asked(playtest, work, max(1, kills // 10))
        classic = work / "classic"
        classic.mkdir()
        if not answers(run(playtest, classic, CLASSIC))[0]["ok"]:
            sys.exit("the classic night could not be written")
        survives_kills(playtest, work, classic, CLASSIC_PLAY, "classicstored", CLASSIC_CHECK, kills // 2, "classic ")
    finally:
        shutil.rmtree(work, ignore_errors=True)


def survives_kills(playtest, work, start, play, look, check, kills, what=""):
    """Kills the play at random moments; after each kill the save must load as one of the states of a whole run."""
    whole = work / f"{what}whole".replace(" ", "_")
    shutil.copytree(start, whole)
    looked = "\n".join(f"{line}\n{look}" for line in play.splitlines())
    started = time.monotonic()
    replies = answers(run(playtest, whole, f"{look}\n{looked}"))
    length = time.monotonic() - started
    failed = [reply for reply in replies if not reply["ok"]]
    if failed:
        sys.exit(f"the whole {what}run failed: {failed[0]['error']}")
    order = []
    for reply in replies:
        if isinstance(reply["value"], (dict, str)) and canonical(reply["value"]) not in order:
            order.append(canonical(reply["value"]))
    if len(order) < 3:
        sys.exit(f"the whole {what}run saved only {len(order) - 1} times")

    found = [0] * len(order)
    # The moments are drawn from the whole run's length, and a busy machine can slow the killed runs enough that
    # every kill lands before the first save; the kills go on, within a bound, until one has come after a save.
    kill = 0
    while kill < kills or (sum(1 for count in found if count) < 2 and kill < 4 * kills):
        folder = work / f"{what}kill{kill}".replace(" ", "_")
        shutil.copytree(start, folder)
        game = run(playtest, folder, play)
        time.sleep(random.uniform(0, length * 1.2))
        game.send_signal(signal.SIGKILL)
        game.wait()

        replies = answers(run(playtest, folder, check))
        failed = [reply for reply in replies if not reply["ok"]]
        if failed or len(replies) < 4:
            sys.exit(f"{what}kill {kill}: the save did not load: {failed[0]['error'] if failed else replies}")
        damaged = list(folder.glob("*.damaged*"))
        if damaged:
            sys.exit(f"{what}kill {kill}: the game moved {damaged[0].name} aside")
        state = canonical(replies[0]["value"])
        if state not in order:
            sys.exit(f"{what}kill {kill}: the save is in none of the states that the play saves: {state}")
        found[order.index(state)] += 1
        shutil.rmtree(folder)
        kill += 1
    print(f"{kill} {what}kills, {kill} loads; states in the order saved, with how often each was found: {found}")
    if sum(1 for count in found if count) < 2:
        sys.exit(f"no {what}kill came after a save")


def kill_while_asked(playtest, work, kills):
    loss = work / "loss"
    loss.mkdir()
    if not answers(run(playtest, loss, "base " + LOSS))[0]["ok"]:
        sys.exit("the raiding base could not be written")
    for kill in range(kills):
        folder = work / f"asked{kill}"
        shutil.copytree(loss, folder)
        game = run(playtest, folder, RAID)
        for reply in range(ASKED + 1):
            line = game.stdout.readline()
            if not line.startswith("{") or not json.loads(line)["ok"]:
                game.kill()
                sys.exit(f"asked kill {kill}: the raid did not come to the second chance: {line}")
        time.sleep(random.uniform(0, 1))
        game.send_signal(signal.SIGKILL)
        game.wait()
        replies = answers(run(playtest, folder, "stored /ppl"))
        if not replies or not replies[0]["ok"]:
            sys.exit(f"asked kill {kill}: the base did not load: {replies}")
        if not replies[0]["value"]:
            sys.exit(f"asked kill {kill}: the base on disk has nobody left while the second chance is asked")
        shutil.rmtree(folder)
    print(f"{kills} kills while the second chance was asked; the base on disk kept its survivors each time")


if __name__ == "__main__":
    main()
