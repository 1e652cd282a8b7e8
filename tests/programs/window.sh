#!/usr/bin/env bash
# Installs the game and plays it in a real window, with real clicks and keys, as a new player would: a first day and
# its night, a raid from a base at night, and a new online account on the game's own database.
# Run it under xvfb-run with a 1280x720 screen: window.sh BUILD-FOLDER [SHOTS-FOLDER]
# With a second folder, a picture of the screen is saved there at each step.
set -euo pipefail
programs=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
cmake --install "$1" --prefix "$work/installed" >/dev/null
playtest=$1/bin/dunmere-playtest
shots=${2:-}
cd /

# Where a button is in a window of this size, after the given playtest commands.
centre_of() {
  printf '%b\nui\n' "${2:-}" | "$playtest" --data "$(mktemp -d -p "$work")" --size 1280x720 | tail -n 1 | python3 -c '
import json, sys
x, y, width, height = next(w["rect"] for w in json.load(sys.stdin)["value"] if w["name"] == sys.argv[1])
print(x + width // 2, y + height // 2)' "$1"
}

# What the offline base holds at PATH, read from a copy of the data folder while the game runs.
stored() {
  local copy
  copy=$(mktemp -d -p "$work")
  cp -r "$work/data/." "$copy"
  printf 'stored %s\n' "$1" | "$playtest" --data "$copy" | tail -n 1 | python3 -c 'import json, sys; print(json.load(sys.stdin)["value"])'
}

# Starts the game on the data folder, with a fresh log.
start() {
  : >"$work/log"
  LC_ALL=C "$work/installed/bin/dunmere" --data "$work/data" --size 1280x720 --verbose 2>"$work/log" &
  game=$!
}

stop() {
  kill -TERM "$game"
  wait "$game"
  game=
}

# Does something, if anything, once a second until the scene has been drawn the given number of times.
until_shown() {
  local times=${TIMES:-1}
  for _ in $(seq 90); do
    (($(grep -c "showing $1$" "$work/log") >= times)) && return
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

fail() {
  cat "$work/log"
  echo "$1"
  exit 1
}

shot() {
  [[ -z $shots ]] || python3 "$programs/screenshot.py" "$shots/$1.png"
}

# The window fills the screen, so its pixels are the screen's.
click() {
  local x y
  read -r x y <<<"$1"
  xdotool mousemove "$x" "$y" click 1
  sleep 0.5
}

# A first day: a new base, its first tutorial card skipped, the wave at four times the speed, and its night.
play=$(centre_of StartOffline)
new_base=$(centre_of CloudKVMRLoadNo "tap StartOffline")
skip=$(centre_of TutorialSkip "tap StartOffline\ntap CloudKVMRLoadNo\nwait 2")
speed=$(centre_of speedButton "tap StartOffline\ntap CloudKVMRLoadNo\nwait 2\ntap TutorialSkip")
start
until_shown MainMenu true
shot menu
click "$play"
until_shown OnlineHome click "$new_base"
sleep 2
shot first-day
click "$skip"
click "$speed"
click "$speed"
until_stored /isd False
sleep 2
shot first-night
stop
[[ $(stored /day) == 1 ]] || fail "the first night is not the first day's"

# A raid: from a base at night through the sortie panel onto the forest's map, and home again.
night='base {"isd":false,"raid":true,"rdtm":14}\npref TutorH1 1\npref TutorH2 1\npref TutorH3 1\npref TutorR 1'
at_home="$night\ntap StartOffline\nwait 3"
raid=$(centre_of raidButton "$at_home")
forest=$(centre_of forestButton "$at_home\ntap raidButton")
go_home=$(centre_of GoHomeAsk "$at_home\ntap raidButton\ntap forestButton\nuntil mapPanel 10")
go_home_yes=$(centre_of GoHome "$at_home\ntap raidButton\ntap forestButton\nuntil mapPanel 10\ntap GoHomeAsk")
rm -rf "$work/data"
printf '%b\n' "$night" | "$playtest" --data "$work/data" >/dev/null
start
until_shown MainMenu true
until_shown OnlineHome click "$play"
sleep 1
click "$raid"
shot sortie
until_shown OnlineRaid click "$forest"
sleep 2
shot forest
click "$go_home"
TIMES=2 until_shown OnlineHome click "$go_home_yes"
stop

# An online account: registered on the game's own database, then played.
online=$(centre_of OpenOnline)
new_account=$(centre_of CloudAccsLoadNo "tap OpenOnline")
login=$(centre_of loginField "tap OpenOnline\ntap CloudAccsLoadNo")
password=$(centre_of passField "tap OpenOnline\ntap CloudAccsLoadNo")
nick=$(centre_of nickField "tap OpenOnline\ntap CloudAccsLoadNo")
register=$(centre_of RegUser "tap OpenOnline\ntap CloudAccsLoadNo")
sign_in=$(centre_of StartOnline "tap OpenOnline\ntap CloudAccsLoadNo\ntype loginField ann\ntype passField secret12\n\
type nickField Ann\ntap RegUser\nuntil loginPanel 5")
rm -rf "$work/data"
start
until_shown MainMenu true
click "$online"
click "$new_account"
for field in "$login ann" "$password secret12" "$nick Ann"; do
  read -r x y text <<<"$field"
  click "$x $y"
  xdotool type --delay 20 "$text"
done
shot registration
click "$register"
for _ in $(seq 30); do
  [[ -s $work/data/accounts.json ]] && break
  sleep 1
done
grep -q '"nick":"Ann"' "$work/data/accounts.json" || fail "the account was not made"
until_shown OnlineHome click "$sign_in"
sleep 2
shot online
stop
[[ -s $work/data/online.db ]]
