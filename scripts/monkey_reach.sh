#!/usr/bin/env bash
# Lets RUNS careful monkeys (`monkey STEPS keep`) loose at once on a late base, each with a folder and a seed of its
# own, and prints what each covered: the days its base lived through and how often it entered each scene.
#
#     scripts/monkey_reach.sh [BUILD-FOLDER] [STEPS] [RUNS] [online|classic]
#         (default build/sanitize, 20000 steps, 3 runs, the online base)
#
# `classic` starts them on a late classic home instead: day 40 at night, five armed people, the best defences.
# Each run ends after its steps; under the sanitizers 20,000 steps take a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/sanitize}")
steps=${2:-20000}
runs=${3:-3}
game=${4:-online}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Day 120 at night: eight rooms, 16 armed survivors, 40 defences, 20 penned zombies and plenty of everything.
python3 - "$work/late.play" "$steps" "$game" <<'PY'
import json, sys
if sys.argv[3] == "classic":
    ids = [f"{i + 1:032d}" for i in range(6)]
    person = "<People><Name>Person{0}</Name><Head>{1}</Head><Body>{1}</Body><Legs>{1}</Legs><Health>100</Health><ID>{2}</ID></People>"
    people = "".join(person.format(i, (7 * i) % 50, ids[i]) for i in range(1, 6))
    guns = "".join(f"<Guns><Gun>{gun}</Gun><Lvl>{4 + i}</Lvl><Owner>{ids[i]}</Owner></Guns>"
                   for i, gun in enumerate(["AK47", "M16", "Dragunov", "Remington", "MP5", "Glock"]))
    guns += "".join(f"<Guns><Gun>{gun}</Gun><Lvl>2</Lvl><Owner></Owner></Guns>" for gun in ["Colt", "Mosin", "Ithaca"])
    home = ("<KVMR><isDay>false</isDay><day>40</day><totalkilled>900</totalkilled><killed>400</killed>"
            "<actions>6</actions><raidmaxtime>6</raidmaxtime><bullets>5000</bullets><food>2000</food><water>2000</water>"
            "<wood>2000</wood><stone>2000</stone><metal>2000</metal><medkits>200</medkits><beds>4</beds><tools>3</tools>"
            "<traps>3</traps><filters>3</filters><blocksType>Iron</blocksType><blocksHealth>3000</blocksHealth>"
            "<pinsType>Circular</pinsType><pinsHealth>3000</pinsHealth><player><Name>Ann</Name><Health>100</Health>"
            f"<ID>{ids[0]}</ID><isPlayer>true</isPlayer></player><people>{people}</people><guns>{guns}</guns></KVMR>")
    with open(sys.argv[1], "w") as script:
        script.write(f"pref TutorT1 1\npref TutorT2 1\nclassic {home}\nenter Home\nmonkey {sys.argv[2]} keep\n")
    sys.exit()
people = [{"name": f"Survivor{i}", "skin": i % 20, "id": f"surv{i:04d}", "posx": f"{2 + i * 0.35:.3f}", "posy": "-3.795",
           "st": 1 + i % 5, "hp": 1 + i % 5, "lv": 1 + i % 5, "lvl": 10 + i % 20, "exp": "1000.00"} for i in range(16)]
guns = [{"gun": i % 30, "own": person["id"], "hp": 90, "lvl": 2} for i, person in enumerate(people)]
guns += [{"gun": i % 30, "own": "", "hp": 60, "lvl": 1} for i in range(24)]
fences = [{"hp": "300.0", "dmg": "0.0", "type": i % 4, "posx": f"{-0.25 * i:.3f}", "posy": "-4.000"} for i in range(40)]
pen = [{"skin": i % 12, "id": f"zomb{i:04d}", "hp": "100.0", "exp": "0.0", "lvl": 1 + i} for i in range(20)]
# A car with tonight's city trip, battle and rides open, and the quest at the lab's scientist, so that every sortie
# can be made.
base = {"isd": False, "day": 120, "rms": 8, "zgn": 4, "raid": True, "rdtm": 24, "blts": 5000, "food": 2000,
        "wtr": 2000, "wood": 2000, "stn": 2000, "mtl": 2000, "meds": 200, "fuel": 500, "dtl": 500, "tic": 20,
        "car": 1, "city": 20, "btl": 1, "rds": [20, 30, 40], "gle": 2, "gl3": 1,
        "ppl": people, "guns": guns, "fncs": fences, "zmbs": pen}
with open(sys.argv[1], "w") as script:
    script.write(f"base {json.dumps(base, separators=(',', ':'))}\nenter OfflineHome\nmonkey {sys.argv[2]} keep\n")
PY

printf 'load %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
pids=()
for run in $(seq "$runs"); do
  "$build/bin/dunmere-playtest" --data "$work/data$run" --seed "$run" "$work/late.play" >"$work/run$run.out" 2>&1 &
  pids+=($!)
done
status=0
for run in $(seq "$runs"); do
  # A broken record is told on the lines before the last.
  lines=1
  wait "${pids[$((run - 1))]}" || { status=1; lines=4; }
  printf 'run %s: %s\n' "$run" "$(tail -n "$lines" "$work/run$run.out")"
done
printf 'load %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
exit $status
