#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while it saves, and checks that the base always loads again.

    kill_saves.py PLAYTEST [KILLS] [SEED]

A night base plays into the next day and through its wave, which saves it at least twice. One whole run tells the
states that the file passes through. Each kill then starts that play again from the night, kills it after a random
delay within the length of a whole run, restarts the game on the same folder and reads the base: it must load, with
no damaged file moved aside, and be one of the states of the whole run.

Then a raid loses its whole squad, with a clover at home, and the game is killed while the second chance is asked:
the base on disk must still have its survivors, or there would be nobody to come back to.

Then the classic home is killed in the same way while its night turns into a day and the wave ends, and its save
must load as one of the states of its whole run.

Last, the outings are killed in the same way around their saves, a quarter as many times each: a battle won and its
rating settled on the way home, a city trip to the basement and its settlement, a ride won on the shortest road, a
card house won and its trophy taken, a cup of three matches and its payout, and a classic raid with the meeting on
the way home. tests/programs/kill_window_saves.py kills the windowed game around the same saves.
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


OUTING_PEOPLE = ('"ppl":[{"name":"Riley","skin":3,"id":"riley000","posx":"4.000","posy":"-3.795","st":6,"hp":8,'
                 '"lv":5,"lvl":21,"exp":"9000.00"},{"name":"Mara","skin":10,"id":"mara0000","posx":"4.600",'
                 '"posy":"-3.795","st":6,"hp":8,"lv":5,"lvl":21,"exp":"9000.00"},{"name":"Otis","skin":17,'
                 '"id":"otis0000","posx":"5.200","posy":"-3.795","st":6,"hp":8,"lv":5,"lvl":21,"exp":"9000.00"}],'
                 '"guns":[{"gun":0,"own":"riley000","hp":95,"lvl":3},{"gun":30,"own":"mara0000","hp":80,"lvl":3},'
                 '{"gun":3,"own":"otis0000","hp":90,"lvl":3}]')
OUTING = ('{"isd":false,"day":20,"rms":4,"zgn":1,"car":1,"btl":1,"raid":true,"rdtm":14,"city":10,"fuel":300,'
          '"rds":[30,75,149],"blts":2000,"meds":60,"dtl":20,' + OUTING_PEOPLE + '}')
HOME = "pref TutorH3 1\nenter OfflineHome\nuntil peopleButton 10\n"
# Each outing, from the night base to its end, as a play of the driver whose seeds fix what chance decides.
OUTINGS = {
    "battle": HOME + """seed 2
tap carmodesButton
tap battleButton
tap OpenBattleProps
slide battleBulletsSlider 600
slide battleMedsSlider 6
tap CloseBattleProps
tap OpenBattlePeople
tap check
tap check#1
tap check#2
tap CloseBattlePeople
tap GotoBattle
until oppoPanel 10
tap ChooseOpponent
tap fenceSelector
tap selectorButtons
tap fenceSelector
tap selectorButtons#1
tap fenceSelector
tap selectorButtons#2
wait 5
tap readyButton
until counterText0 30
tap attackButton
until awardPanel 300
tap AwardOK
until peopleButton 10
wait 2""",
    "city": HOME + """tap raidButton
tap cityButton
until attackButton 20
tap attackButton
tap AttackTakeAll
tap AttackStart
until DoorRight 90
tap DoorRight
wait 1
until DoorRight 90
tap DoorRight
wait 1
until DownStairs 90
drag 960 540 160 337
tap GetLoot
tap DownStairs
wait 1
until DoorLeft 90
dismiss GetLoot
tap GoHomeAsk
tap GoHomeYes
until awardPanel 5
tap AwardOK
until peopleButton 20
wait 2""",
    "ride": HOME + """tap carmodesButton
tap rideButton
tap ridesButtons#0
until accButton 20
tap accButton
""" + "hold accButton 2\nhold RRButton 0.5\nwait 0.3\n" * 4 + "key D 2\nkey S 0.5\n" * 4 + """until awardPanel 20
tap AwardOK
until peopleButton 20
wait 2""",
    "card house": HOME + """seed 8
tap raidButton
tap forestButton
until mapPanel 10
tap cardsHouse
seed 4
tap OpenCardsYes
until gamestartButton 20
cards
tap trophyCard#0
tap gametrophyOKButton
wait 3
tap GoHomeAsk
tap GoHome
until peopleButton 20
wait 2""",
    "cup": HOME + """seed 3
tap raidButton
tap forestButton
until mapPanel 10
tap cupHouse
slide cardscupDepositSlider 5
seed 4
tap CardsCupStart
until gamestartButton 20
cards
tap gametrophyOKButton
until cardscupNextPanel 60
seed 5
tap CardsCupNextRound
until gamestartButton 20
cards
tap gametrophyOKButton
until cardscupNextPanel 60
seed 6
tap CardsCupNextRound
until gamestartButton 20
cards
tap gametrophyOKButton
until cardscupCompletePanel 60
tap CardsCupResultsClose
wait 2""",
}
CLASSIC_RAID = """pref TutorT3 1
enter Home
until raidButton 10
tap raidButton
tap RaidChooseOpen
tap survcheck#0
tap survcheck#1
tap MakeRaidChoose
hold BulletsPlus 2
tap MedkitsPlus
tap MedkitsPlus
tap RaidStart
until mapPanel 10
tap house0
tap speedButton
tap speedButton
until completePanel 300
dismiss CloseRaidResults
tap GoHomeAsk
seed 6
tap GoHome
until meetHud 10
tap GoHome
until homeHud 10
wait 2"""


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

        outing = work / "outing"
        outing.mkdir()
        if not answers(run(playtest, outing, "base " + OUTING))[0]["ok"]:
            sys.exit("the outings' night base could not be written")
        for name, play in OUTINGS.items():
            survives_kills(playtest, work, outing, play, "stored", CHECK, max(1, kills // 4), name + " ")
        classic_raid = work / "classic_raid"
        classic_raid.mkdir()
        if not answers(run(playtest, classic_raid, CLASSIC.replace("<day>3</day>", "<day>6</day>")))[0]["ok"]:
            sys.exit("the classic raid's night could not be written")
        survives_kills(playtest, work, classic_raid, CLASSIC_RAID, "classicstored", CLASSIC_CHECK, max(1, kills // 4),
                       "classic raid ")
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
    # Every other reply is a look at the file.
    for reply in replies[0::2]:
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
        # Past the kills asked for, the moments move later, where the saves are.
        time.sleep(random.uniform(0, length * 1.2) if kill < kills else random.uniform(length * 0.6, length * 1.6))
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
