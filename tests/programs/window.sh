#!/usr/bin/env bash
# Installs the game and plays it in a real window, with real clicks and keys, as a new player would: a first day and
# its night; a practice card match at night; a raid from a base at night, with a card house on the forest's map; a
# battle; the longest road of a night; a city trip down to the basement; a new classic character through two days and
# a raid; raids of a classic night until the way home meets somebody; and a new online account on the game's own
# database.
# Run it under xvfb-run with a 1280x720 screen: window.sh BUILD-FOLDER [SHOTS-FOLDER [PART...]]
# With a folder, a picture of the screen is saved there at each step; the parts (first_day, cards, raid, battle, ride,
# city, classic, meeting, online) choose what is played, one after another. By default all are, in four groups at
# once, each on a screen of its own.
# The game says where its widgets are: with --verbose, SIGUSR1 makes it log them, in the window's pixels.
set -euo pipefail
programs=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
# Each group of parts has its own screen, game, data folder and log.
game= data= log=
screens=()
trap '[[ -z $game ]] || kill "$game" 2>/dev/null; ((${#screens[@]} == 0)) || kill "${screens[@]}" 2>/dev/null
rm -rf "$work"' EXIT
build=$(cd "$1" && pwd)
cmake --install "$build" --prefix "$work/installed" >/dev/null
playtest=$build/bin/dunmere-playtest
shots=${2:-}
parts=("${@:3}")
cd /

# Also from inside $(...), where only the standard error stream reaches the terminal.
fail() {
  shot "failure-$(basename "$(dirname "$log")")"
  grep -v '^widgets ' "$log" >&2
  echo "$1" >&2
  exit 1
}

# Writes a base with these playtest commands into a fresh data folder.
prepare() {
  rm -rf "$data"
  printf '%b\n' "$1" | "$playtest" --data "$data" >/dev/null
}

# What the offline base holds at PATH, read from a copy of the data folder while the game runs; nothing before the
# base is first saved.
stored() {
  local copy
  copy=$(mktemp -d -p "$work")
  cp -r "$data/." "$copy"
  printf 'stored %s\n' "$1" | "$playtest" --data "$copy" | tail -n 1 |
    python3 -c 'import json, sys; print(json.dumps(json.load(sys.stdin)["value"], separators=(",", ":")))' 2>/dev/null ||
    true
  rm -rf "$copy"
}

# What the classic save holds in its first element of that name.
classic_stored() {
  local copy
  copy=$(mktemp -d -p "$work")
  cp -r "$data/." "$copy"
  printf 'classicstored\n' | "$playtest" --data "$copy" | tail -n 1 | python3 -c '
import json, re, sys
found = re.search(f"<{sys.argv[1]}>([^<]*)</{sys.argv[1]}>", json.load(sys.stdin)["value"])
print(found.group(1) if found else "")' "$1" 2>/dev/null || true
  rm -rf "$copy"
}

# Starts the game on the data folder, with a fresh log, and waits for its menu: only then does it answer SIGUSR1.
start() {
  : >"$log"
  LC_ALL=C "$work/installed/bin/dunmere" --data "$data" --size 1280x720 --verbose 2>"$log" &
  game=$!
  until_shown MainMenu true
}

stop() {
  kill -TERM "$game"
  wait "$game"
  game=
}

# The widgets on screen, as the game logs them when asked.
widgets() {
  local before
  before=$(grep -c '^widgets ' "$log" || true)
  kill -USR1 "$game"
  for _ in $(seq 300); do
    if (($(grep -c '^widgets ' "$log" || true) > before)); then
      grep '^widgets ' "$log" | tail -n 1 | cut -c 9-
      return
    fi
    sleep 0.1
  done
  fail "the game never said where its widgets are"
}

# Prints "X Y", the centre of the widget, and succeeds if a click there reaches it and it is enabled. NAME#2 is the
# third of that name. With ANYWHERE=1 it prints the centre of one that is there at all, on screen or not.
where() {
  widgets | python3 -c '
import json, sys
name, _, index = sys.argv[1].partition("#")
try:
    found = [w for w in json.load(sys.stdin) if w["name"] == name]
except ValueError:
    sys.exit(1)
if len(found) <= int(index or 0):
    sys.exit(1)
widget = found[int(index or 0)]
x, y, width, height = widget["rect"]
print(x + width // 2, y + height // 2)
sys.exit(0 if sys.argv[2] or (widget["reached"] and widget["enabled"]) else 1)' "$1" "${ANYWHERE:-}"
}

is_there() { ANYWHERE= where "$1" >/dev/null; }
is_open() { ANYWHERE=1 where "$1" >/dev/null; }

# Waits until the widget can be clicked, doing something once a second if given, and prints where it is. The tip
# card that may come between two scenes is closed on the way.
until_there() {
  local at
  for _ in $(seq "${WITHIN:-90}"); do
    at=$(where "$1") && echo "$at" && return
    skip_ad
    "${@:2}"
    sleep 1
  done
  fail "$1 never came"
}

# The window fills the screen, so its pixels are the screen's.
click() {
  local x y
  read -r x y <<<"$1"
  xdotool mousemove "$x" "$y" click 1
  sleep 0.5
}

press() {
  local at
  at=$(ANYWHERE= until_there "$1")
  click "$at"
}

# Presses the widget if it is there now.
dismiss() {
  local at
  if at=$(ANYWHERE= where "$1"); then click "$at"; fi
}

# Holds the left button down on the widget for so many seconds.
hold() {
  local x y
  read -r x y <<<"$(ANYWHERE= until_there "$1")"
  xdotool mousemove "$x" "$y" mousedown 1 sleep "$2" mouseup 1
}

# Drags the knob of a slider from its left end to the given share of its length.
slide() {
  local rect
  rect=$(widgets | python3 -c '
import json, sys
x, y, width, height = next(w["rect"] for w in json.load(sys.stdin) if w["name"] == sys.argv[1])
print(x + 2, y + height // 2, x + int(width * float(sys.argv[2])))' "$1" "$2")
  read -r x y to <<<"$rect"
  xdotool mousemove "$x" "$y" mousedown 1 mousemove "$(((x + to) / 2))" "$y" mousemove "$to" "$y" mouseup 1
  sleep 0.5
}

# Drags the view so that a point comes nearer the middle of the screen.
bring_to_middle() {
  local x y
  read -r x y <<<"$1"
  xdotool mousemove 640 360 mousedown 1 mousemove "$(((640 + 640 - x + 640) / 2))" "$(((360 + 360 - y + 360) / 2))" \
    mousemove "$((640 - x + 640))" "$((360 - y + 360))" sleep 0.2 mouseup 1
  sleep 0.5
}

# Holds a key down for so many seconds.
key() {
  xdotool keydown "$1" sleep "$2" keyup "$1"
}

# Does something, if anything, once a second until the scene has been drawn the given number of times.
until_shown() {
  local times=${TIMES:-1}
  for _ in $(seq 90); do
    (($(grep -c "showing $1$" "$log") >= times)) && return
    "${@:2}"
    sleep 1
  done
  fail "$1 was never shown"
}

# Does something once a second until the base's field is as given.
until_stored() {
  for _ in $(seq 90); do
    [[ $(stored "$1") == "$2" ]] && return
    "${@:3}"
    sleep 1
  done
  fail "the base's $1 never became $2"
}

shot() {
  [[ -z $shots ]] || python3 "$programs/screenshot.py" "$shots/$1.png"
}

# The tip card between two scenes, every tenth change, is closed.
skip_ad() { dismiss adContinueButton; }

# Plays the card match on the open table to its end: at each turn of the player's, one card goes down (the first of the
# hand that can, on the first card of the table if it asks for a target) and at the next he passes, so that each round
# is short.
play_cards() {
  WITHIN=60 press gamestartButton
  local card played
  for turn in $(seq 30); do
    for _ in $(seq 90); do
      is_there gameplayerPass || is_there trophyCard || ! is_open gamePanel && break
      sleep 1
    done
    is_there gameplayerPass || return 0
    played=
    if ((turn % 2)); then
      for card in 0 1 2 3; do
        is_there "handCard#$card" || break
        press "handCard#$card"
        if at=$(where gameplayerTurnButton); then
          click "$at"
          if is_there gameplayerCancelTarget; then press tableCard; fi
          played=yes
          break
        fi
      done
    fi
    [[ -n $played ]] || press gameplayerPass
    sleep 1
  done
  fail "the card match never ended"
}

# A first day: a new base, its first tutorial card skipped, the wave at four times the speed, and its night.
first_day() {
  rm -rf "$data"
  start
  shot menu
  press StartOffline
  until_shown OnlineHome dismiss CloudKVMRLoadNo
  press TutorialSkip
  shot first-day
  press speedButton
  press speedButton
  until_stored /isd false
  sleep 2
  shot first-night
  stop
  [[ $(stored /day) == 1 ]] || fail "the first night is not the first day's"
}

night='{"isd":false,"day":20,"rms":4,"raid":true,"rdtm":14,"zgn":1,"blts":2000,"meds":30,"dtl":20}\npref TutorH1 1\n'\
'pref TutorH2 1\npref TutorH3 1\npref TutorR 1'

# A practice match at the base's card table, played to its end; it wins nothing and keeps nothing.
cards() {
  prepare "base $night"
  start
  press StartOffline
  until_shown OnlineHome
  press zombokerButton
  press OpenGame
  shot cards-deal
  play_cards
  WITHIN=60 ANYWHERE=1 until_there zombokerPanel >/dev/null
  shot cards-practice-over
  [[ $(stored /cards/free) == "[]" ]] || fail "a practice match gave a card"
  stop
}

# A raid: from a base at night through the sortie panel onto the forest's map. The map has a card house more often
# than not; another is drawn until one has. Its match is played, and its trophy, if won, kept; then the squad goes home.
raid() {
  prepare "base $night"
  start
  press StartOffline
  until_shown OnlineHome
  press raidButton
  shot sortie
  press forestButton
  until_shown OnlineRaid
  ANYWHERE=1 until_there mapPanel >/dev/null
  shot forest
  for _ in $(seq 12); do
    is_there cardsHouse && break
    press ReloadMap
    press ReloadYes
    # A new map is paid for with a tip card, which counts down and then draws it.
    sleep 1
    for _ in $(seq 60); do
      is_open adCountdownText || break
      sleep 1
    done
    sleep 1
  done
  press cardsHouse
  press OpenCardsYes
  play_cards
  if is_there trophyCard; then
    shot cards-trophies
    press trophyCard
    press gametrophyOKButton
    for _ in $(seq 30); do
      [[ $(stored /cards/free) != "[]" ]] && break
      sleep 1
    done
    [[ $(stored /cards/free) != "[]" ]] || fail "the trophy was not kept"
  fi
  WITHIN=60 ANYWHERE=1 until_there mapPanel >/dev/null
  press GoHomeAsk
  TIMES=2 until_shown OnlineHome dismiss GoHome
  stop
}

squad='"ppl":[{"name":"Riley","skin":3,"id":"riley000","posx":"4.000","posy":"-3.795","st":6,"hp":8,"lv":5,"lvl":21,'\
'"exp":"0.00"},{"name":"Mara","skin":10,"id":"mara0000","posx":"4.600","posy":"-3.795","st":6,"hp":8,"lv":5,"lvl":21,'\
'"exp":"0.00"},{"name":"Otis","skin":17,"id":"otis0000","posx":"5.200","posy":"-3.795","st":6,"hp":8,"lv":5,"lvl":21,'\
'"exp":"0.00"}],"guns":[{"gun":0,"own":"riley000","hp":95,"lvl":3},{"gun":30,"own":"mara0000","hp":80,"lvl":3},'\
'{"gun":3,"own":"otis0000","hp":90,"lvl":3}]'
car="base {\"isd\":false,\"day\":9,\"rms\":4,\"raid\":true,\"rdtm\":14,\"car\":1,\"btl\":1,\"city\":10,\"fuel\":300,\
\"blts\":2000,\"meds\":60,\"rds\":[30,75,149],$squad}\npref TutorH1 1\npref TutorH2 1\npref TutorH3 1\npref TutorR 1"

# A battle: the squad with a battle stock, an opponent, the covers taken, and the fight to its end.
battle() {
  prepare "$car"
  start
  press StartOffline
  until_shown OnlineHome
  press carmodesButton
  press battleButton
  press OpenBattleProps
  slide battleBulletsSlider 0.5
  slide battleMedsSlider 0.5
  press CloseBattleProps
  press OpenBattlePeople
  press check
  press check#1
  press check#2
  press CloseBattlePeople
  press GotoBattle
  until_shown OnlineBattle
  press ChooseOpponent
  for cover in 0 1 2; do
    press fenceSelector
    press "selectorButtons#$cover"
  done
  shot battle-covers
  press readyButton
  WITHIN=60 until_there attackButton >/dev/null
  for _ in 1 2 3; do press attackButton; done
  sleep 3
  shot battle
  WITHIN=300 until_there AwardOK >/dev/null
  shot battle-over
  press AwardOK
  TIMES=2 until_shown OnlineHome skip_ad
  # A win brings the beaten team's guns home; a loss leaves the squad's dead behind.
  local guns people
  guns=$(stored /guns | python3 -c 'import json, sys; print(len(json.load(sys.stdin)))')
  people=$(stored /ppl | python3 -c 'import json, sys; print(len(json.load(sys.stdin)))')
  ((guns > 3 || people < 3)) || fail "the battle changed nothing"
  stop
}

# The longest road of the night, driven on the keys in bursts, leaning forward after each, until the ride ends.
ride() {
  prepare "$car"
  start
  press StartOffline
  until_shown OnlineHome
  press carmodesButton
  press rideButton
  shot roads
  press "ridesButtons#2"
  until_shown OnlineRide
  until_there accButton >/dev/null
  # The first press starts the engine; then the driver goes in bursts, easing off and leaning forward after each, so
  # that the car neither rears up and goes over backwards nor burns its fuel spinning its wheels.
  press accButton
  for burst in $(seq 120); do
    key d 2
    key s 0.5
    sleep 0.3
    ((burst == 10)) && shot ride
    is_open awardPanel && break
  done
  shot ride-over
  press AwardOK
  TIMES=2 until_shown OnlineHome skip_ad
  # Once one road is taken, all three close for the night.
  until_stored /rds "[0,0,0]"
  stop
}

# A city trip: in through the street door, along the ground floor to its stairs down, and into the basement.
city() {
  prepare "$car"
  start
  press StartOffline
  until_shown OnlineHome
  press raidButton
  press cityButton
  until_shown OnlineCity
  press attackButton
  press AttackTakeAll
  press AttackStart
  local way at
  for _ in $(seq 6); do
    for _ in $(seq 120); do
      for way in DownStairs DoorRight; do
        at=$(ANYWHERE=1 where "$way") && break 2
      done
      sleep 1
    done
    [[ -n $at ]] || fail "the squad found no way on"
    for _ in 1 2 3; do
      is_there "$way" && break
      bring_to_middle "$(ANYWHERE=1 where "$way")"
    done
    dismiss GetLoot
    press "$way"
    [[ $way == DownStairs ]] && break
  done
  [[ $way == DownStairs ]] || fail "the ground floor had no stairs down"
  sleep 3
  shot city-basement
  press GoHomeAsk
  press GoHomeYes
  WITHIN=30 until_there AwardOK >/dev/null
  shot city-over
  press AwardOK
  TIMES=2 until_shown OnlineHome skip_ad
  [[ $(stored /city) == 0 ]] || fail "the trip did not end"
  stop
}

on_the_road() {
  dismiss GoHome
  dismiss Pay
  if is_there WarningOk; then
    press WarningOk
    press StartFight
  fi
  not_over
  skip_ad
}

not_over() { ! is_there GotoMain || fail "the classic run ended"; }

# What the classic night brings first: a newcomer, an event and the night's tutorial.
night_news() {
  dismiss CloseNewSurv
  dismiss EventClose
  dismiss TutorialSkip
}

# A new classic character: two days and nights, and a raid on the second night with everybody, a house cleared and
# the way home, where one time in four the team meets somebody.
classic() {
  rm -rf "$data"
  prepare 'pref Lang "EN"'
  start
  press OpenMode
  press StartGame
  press namefield
  xdotool type --delay 20 Ann
  shot character
  press CharComplete
  until_shown Scene1
  press TutorialSkip
  press speedButton
  press speedButton
  shot classic-day
  for night in 1 2; do
    WITHIN=300 until_there nextdayButton night_news >/dev/null
    [[ $(classic_stored day) == "$night" && $(classic_stored isDay) == false ]] || fail "night $night was not kept"
    ((night == 2)) || press nextdayButton
  done
  shot classic-night
  press raidButton
  press RaidChooseOpen
  press "survcheck#0"
  dismiss "survcheck#1"
  dismiss "survcheck#2"
  press MakeRaidChoose
  hold BulletsPlus 3
  # A medkit stands between a fighter and his death.
  for _ in $(seq 8); do dismiss MedkitsPlus; done
  press RaidStart
  ANYWHERE=1 WITHIN=30 until_there house0 >/dev/null
  dismiss TutorialSkip
  press house0
  press speedButton
  WITHIN=300 until_there CloseRaidResults not_over >/dev/null
  shot classic-raid
  press CloseRaidResults
  go_home_from_raid || shot classic-meeting
  ANYWHERE=1 WITHIN=300 until_there homeHud on_the_road >/dev/null
  [[ $(classic_stored day) == 2 && $(classic_stored isDay) == false ]] || fail "the team did not come home that night"
  stop
}

# Leaves the raid's map for home, and fails if the way home meets somebody.
go_home_from_raid() {
  press GoHomeAsk
  press GoHome
  for _ in $(seq 90); do
    is_open meetHud && return 1
    is_open homeHud && return 0
    skip_ad
    sleep 1
  done
  fail "the team never came home"
}

# A classic night with hours and free hands for many raids, each of the player alone and straight home again, until
# one meets somebody on the way; then the meeting is settled and the team comes home.
meeting() {
  prepare 'pref Lang "EN"\npref TutorT3 1\npref TutorR 1\nclassic <KVMR><isDay>false</isDay><day>3</day>'\
'<bullets>2000</bullets><medkits>30</medkits><food>30</food><water>30</water><actions>40</actions>'\
'<raidmaxtime>80</raidmaxtime><player><Name>Ann</Name><Head>3</Head><Body>3</Body><Legs>3</Legs><Health>100</Health>'\
'<ID>00000000000000000000000000000001</ID><isPlayer>true</isPlayer></player><guns><Guns><Gun>AK47</Gun><Lvl>2</Lvl>'\
'<Owner>00000000000000000000000000000001</Owner></Guns></guns></KVMR>'
  start
  press OpenMode
  press StartGame
  ANYWHERE=1 until_there homeHud night_news >/dev/null
  local raids
  for raids in $(seq 36); do
    press raidButton
    press RaidChooseOpen
    press "survcheck#0"
    press MakeRaidChoose
    hold BulletsPlus 1
    press RaidStart
    ANYWHERE=1 WITHIN=30 until_there house0 >/dev/null
    dismiss TutorialSkip
    go_home_from_raid || break
  done
  is_open meetHud || fail "no way home met anybody in $raids raids"
  shot meeting
  # Friends are left be, a toll is paid, and one that cannot be paid is fought.
  ANYWHERE=1 WITHIN=300 until_there homeHud on_the_road >/dev/null
  [[ $(classic_stored day) == 3 ]] || fail "the team did not come home that night"
  stop
}

# An online account: registered on the game's own database, then played.
online() {
  rm -rf "$data"
  start
  press OpenOnline
  press CloudAccsLoadNo
  for field in "loginField ann" "passField secret12" "nickField Ann"; do
    read -r name text <<<"$field"
    press "$name"
    xdotool type --delay 20 "$text"
  done
  shot registration
  press RegUser
  for _ in $(seq 30); do
    [[ -s $data/accounts.json ]] && break
    sleep 1
  done
  grep -q '"nick":"Ann"' "$data/accounts.json" || fail "the account was not made"
  until_shown OnlineHome dismiss StartOnline
  sleep 2
  shot online
  stop
  [[ -s $data/online.db ]]
}

# Plays the parts one after another on the screen of DISPLAY.
play_parts() {
  local group=$1 began
  data=$work/$group/data
  log=$work/$group/log
  mkdir -p "$work/$group"
  : >"$log"
  trap '[[ -z $game ]] || kill "$game" 2>/dev/null' EXIT
  for part in "${@:2}"; do
    began=$SECONDS
    "$part"
    echo "$part: $((SECONDS - began)) s"
  done
}

# Starts another screen like the first, for a group of its own.
another_screen() {
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display$1" 2>/dev/null &
  screens+=($!)
  for _ in $(seq 100); do
    [[ -s $work/display$1 ]] && return
    sleep 0.1
  done
  echo "no screen could be started" >&2
  exit 1
}

if ((${#parts[@]})); then
  (play_parts chosen "${parts[@]}")
  exit
fi
# Four groups at once, so that all of it takes no longer than the classic game alone.
groups=("first_day cards raid online" "battle ride city" "classic" "meeting")
players=()
for group in "${!groups[@]}"; do
  if ((group > 0)); then
    another_screen "$group"
    # shellcheck disable=SC2086
    DISPLAY=:$(cat "$work/display$group") play_parts "group$group" ${groups[group]} &
  else
    # shellcheck disable=SC2086
    play_parts "group$group" ${groups[group]} &
  fi
  players+=($!)
done
failed=0
for player in "${players[@]}"; do wait "$player" || failed=1; done
exit "$failed"
