#!/usr/bin/env bash
# Lets RUNS careful monkeys (`monkey STEPS keep`) loose at once, each with a folder and a seed of its own, and prints
# what each covered: the days its base lived through, how often it entered each scene and the steps it took there,
# and the panels it opened.
#
#     scripts/monkey_reach.sh [BUILD-FOLDER] [STEPS] [RUNS] [GAME] [FIRST-SEED]
#         (default build/sanitize, 20000 steps, 3 runs, the late base, seeds from 1)
#
# GAME is where they start:
#   late         a day-120 base at night on the local file (`online`, its older name, is the same)
#   new          a first base on the local file
#   signedin     the late base, signed in on a local dunmere-server among three rivals with late bases of their own
#   newsignedin  a first base, signed in likewise
#   classic      a late classic home: day 40 at night, five armed people, the best defences
#   classicraid  the same home's team of two set out on a raid, with bullets and medkits: the monkey starts on the
#                raid's map, which a monkey at the home itself seldom gets to
#   classicmeet  the same raid on its way home at once, met by a group (a seed that brings one): the monkey starts
#                at the meeting, which comes on one way home in three or so
#   newclassic   the main menu of a first launch, a new classic character to be made
#   tools        the operator's scenes, one a run in turn (bots, cleaner, ...), on a local dunmere-server; the two
#                that only play footage (promo, trailer) take no input and are left to play for STEPS / 10 seconds
#   menu         the main menu of a first launch, with a monkey that is not careful: it may also throw bases away,
#                clear the game's data and go back to the menu, whose panels and accounts a careful one never sees
# A careful monkey stops when a classic run is over; the classic games play again until they have taken their steps. With MONKEY_OUT=DIR each run's answers are kept as DIR/GAME-SEED.out, for
# scripts/monkey_tally.py. Under the sanitizers 20,000 steps take a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/sanitize}")
steps=${2:-20000}
runs=${3:-3}
game=${4:-late}
first=${5:-1}
[[ $game == online ]] && game=late
case $game in
  late | new | signedin | newsignedin | classic | classicraid | classicmeet | newclassic | tools | menu) ;;
  *) echo "monkey_reach.sh: no such game: $game" >&2; exit 2 ;;
esac
work=$(mktemp -d)
server=
trap '[[ -z $server ]] || { kill "$server"; wait "$server" || true; }; rm -rf "$work"' EXIT

address=
if [[ $game == signedin || $game == newsignedin || $game == tools ]]; then
  "$build/bin/dunmere-server" --db "$work/server.db" --listen 127.0.0.1:0 --accounts-per-day 0 \
    >"$work/server.log" 2>&1 &
  server=$!
  for _ in $(seq 100); do
    grep -q '^listening on ' "$work/server.log" && break
    sleep 0.1
  done
  address=$(sed -n 's/^listening on //p' "$work/server.log")
  [[ -n $address ]] || { cat "$work/server.log"; exit 1; }
fi

# One script a run: SEED's script is $work/SEED.play, and SEED's scene (for the tools) $work/SEED.tool.
python3 - "$work" "$steps" "$game" "$first" "$runs" <<'PY'
import json, sys
work, steps, game, first, runs = sys.argv[1], int(sys.argv[2]), sys.argv[3], int(sys.argv[4]), int(sys.argv[5])
TOOLS = ["bots", "cleaner", "cheaters", "restore", "promo", "trailer", "trailer-build", "save-test"]
FOOTAGE = ["promo", "trailer"]


def classic_home():
    ids = [f"{i + 1:032d}" for i in range(6)]
    person = ("<People><Name>Person{0}</Name><Head>{1}</Head><Body>{1}</Body><Legs>{1}</Legs><Health>100</Health>"
              "<ID>{2}</ID></People>")
    people = "".join(person.format(i, (7 * i) % 50, ids[i]) for i in range(1, 6))
    guns = "".join(f"<Guns><Gun>{gun}</Gun><Lvl>{4 + i}</Lvl><Owner>{ids[i]}</Owner></Guns>"
                   for i, gun in enumerate(["AK47", "M16", "Dragunov", "Remington", "MP5", "Glock"]))
    guns += "".join(f"<Guns><Gun>{gun}</Gun><Lvl>2</Lvl><Owner></Owner></Guns>" for gun in ["Colt", "Mosin", "Ithaca"])
    return ("<KVMR><isDay>false</isDay><day>40</day><totalkilled>900</totalkilled><killed>400</killed>"
            "<actions>6</actions><raidmaxtime>6</raidmaxtime><bullets>5000</bullets><food>2000</food><water>2000</water>"
            "<wood>2000</wood><stone>2000</stone><metal>2000</metal><medkits>200</medkits><beds>4</beds><tools>3</tools>"
            "<traps>3</traps><filters>3</filters><blocksType>Iron</blocksType><blocksHealth>3000</blocksHealth>"
            "<pinsType>Circular</pinsType><pinsHealth>3000</pinsHealth><player><Name>Ann</Name><Health>100</Health>"
            f"<ID>{ids[0]}</ID><isPlayer>true</isPlayer></player><people>{people}</people><guns>{guns}</guns></KVMR>")


def late_base():
    """Day 120 at night: eight rooms, 16 armed survivors, 40 defences, 20 penned zombies and plenty of everything,
    with a car, tonight's city trip, battle and rides open, and the quest at the lab's scientist, so that every
    sortie can be made."""
    people = [{"name": f"Survivor{i}", "skin": i % 20, "id": f"surv{i:04d}", "posx": f"{2 + i * 0.35:.3f}",
               "posy": "-3.795", "st": 1 + i % 5, "hp": 1 + i % 5, "lv": 1 + i % 5, "lvl": 10 + i % 20,
               "exp": "1000.00"} for i in range(16)]
    guns = [{"gun": i % 30, "own": person["id"], "hp": 90, "lvl": 2} for i, person in enumerate(people)]
    guns += [{"gun": i % 30, "own": "", "hp": 60, "lvl": 1} for i in range(24)]
    fences = [{"hp": "300.0", "dmg": "0.0", "type": i % 4, "posx": f"{-0.25 * i:.3f}", "posy": "-4.000"}
              for i in range(40)]
    pen = [{"skin": i % 12, "id": f"zomb{i:04d}", "hp": "100.0", "exp": "0.0", "lvl": 1 + i} for i in range(20)]
    return {"isd": False, "day": 120, "rms": 8, "zgn": 4, "raid": True, "rdtm": 24, "blts": 5000, "food": 2000,
            "wtr": 2000, "wood": 2000, "stn": 2000, "mtl": 2000, "meds": 200, "fuel": 500, "dtl": 500, "tic": 20,
            "car": 1, "city": 20, "btl": 1, "rds": [20, 30, 40], "gle": 2, "gl3": 1,
            "ppl": people, "guns": guns, "fncs": fences, "zmbs": pen}


def compact(value):
    return json.dumps(value, separators=(",", ":"))


def rivals(seed):
    """Three other players with late bases and lots for sale, to raid, battle, rate and trade with."""
    lines = []
    for i in range(3):
        user = {"nick": f"Rival{seed}x{i}", "cntr": 40 + 70 * i, "indx": f"{0.3 * (i + 1):.2f}", "sc": 90000 - 9000 * i}
        lots = [{"lot": "Bullets", "cnt": 500, "wlot": "Food", "wcnt": 300}]
        lines.append(f"rival rival{seed}x{i} {compact({'user': user, 'base': late_base(), 'lots': lots})}")
    return "\n".join(lines) + "\n"


for seed in range(first, first + runs):
    if game in ("tools", "menu"):
        script = f"monkey {steps}\n"
        if game == "tools":
            tool = TOOLS[(seed - 1) % len(TOOLS)]
            # The footage scenes take no input: they play for as long as a monkey's steps would take.
            if tool in FOOTAGE:
                script = f"wait {steps // 10}\nscene\n"
            with open(f"{work}/{seed}.tool", "w") as named:
                named.write(tool)
    elif game in ("classic", "classicraid", "classicmeet", "newclassic"):
        # A careful monkey stops when the classic run is over, and the next block starts afresh: on the same home, or
        # for a new character, made by hand the first time and by the monkey itself after that.
        block = min(steps, 5000)
        blocks = -(-steps // block)
        if game in ("classic", "classicraid", "classicmeet"):
            script = "pref TutorT1 1\npref TutorT2 1\npref TutorT3 1\n"
            start = f"classic {classic_home()}\nenter Home\n"
            if game != "classic":
                start += ("until raidButton 10\ntap raidButton\ntap RaidChooseOpen\ntap survcheck#0\ntap survcheck#1\n"
                          "tap MakeRaidChoose\nhold BulletsPlus 2\ntap MedkitsPlus\ntap MedkitsPlus\ntap RaidStart\n"
                          "until mapPanel 10\n")
            if game == "classicmeet":
                # The seed brings a meeting on the first way home; later ones may find the road empty.
                start += "tap GoHomeAsk\nseed 6\ntap GoHome\nwait 3\nseed {seed}\n"
            script += f"{start.format(seed=seed)}monkey {block} keep\n" * blocks
        else:
            script = "tap OpenMode\ntap StartGame\ntype namefield Ann\ntap CharComplete\nuntil homeHud 10\n"
            script += f"monkey {block} keep\n"
            script += "restart\ntap OpenMode\ntap StartGame\nwait 2\n" f"monkey {block} keep\n" * (blocks - 1)
    else:
        base = late_base() if game in ("late", "signedin") else {}
        script = f"base {compact(base)}\n"
        if game in ("signedin", "newsignedin"):
            script = rivals(seed) + script + f"signin player{seed}\nenter OnlineHome\n"
        else:
            script += "enter OfflineHome\n"
        script += f"monkey {steps} keep\n"
    with open(f"{work}/{seed}.play", "w") as play:
        play.write(script)
PY

printf 'load %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
pids=()
for seed in $(seq "$first" $((first + runs - 1))); do
  mkdir -p "$work/data$seed"
  [[ -z $address ]] || printf '{"CloudDatabaseAddress":"%s"}' "$address" >"$work/data$seed/settings.json"
  tool=()
  [[ ! -f $work/$seed.tool ]] || tool=(--tool "$(cat "$work/$seed.tool")")
  (cd "$work/data$seed" && exec "$build/bin/dunmere-playtest" --data "$work/data$seed" --seed "$seed" "${tool[@]}" \
    "$work/$seed.play" >"$work/run$seed.out" 2>&1) &
  pids+=($!)
done
status=0
for seed in $(seq "$first" $((first + runs - 1))); do
  # A broken record is told on the lines before the last.
  broke=0
  wait "${pids[$((seed - first))]}" || { status=1; broke=1; }
  covered=$(grep -E '^\{"ok":(true,"value":\{"steps"|false)' "$work/run$seed.out" | tail -n 1 || true)
  printf 'run %s: %s\n' "$seed" "$covered"
  ((broke == 0)) || tail -n 6 "$work/run$seed.out"
  [[ -z ${MONKEY_OUT:-} ]] || { mkdir -p "$MONKEY_OUT" && cp "$work/run$seed.out" "$MONKEY_OUT/$game-$seed.out"; }
done
printf 'load %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
exit $status
