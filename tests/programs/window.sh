#!/usr/bin/env bash
# Installs the game, starts it in a real window, clicks into the offline game and closes it.
# Run it under xvfb-run: window.sh BUILD-FOLDER
set -euo pipefail
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
cmake --install "$1" --prefix "$work/installed" >/dev/null
playtest=$1/bin/dunmere-playtest
cd /

# Where a button is in a window of this size, after the given playtest commands.
centre_of() {
  printf '%s\nui\n' "${2:-}" | "$playtest" --data "$(mktemp -d -p "$work")" --size 1280x720 | tail -n 1 | python3 -c '
import json, sys
x, y, width, height = next(w["rect"] for w in json.load(sys.stdin)["value"] if w["name"] == sys.argv[1])
print(x + width // 2, y + height // 2)' "$1"
}

# Does something, if anything, once a second until the scene has been drawn.
until_shown() {
  for _ in $(seq 90); do
    grep -q "showing $1" "$work/log" && return
    "${@:2}"
    sleep 1
  done
  cat "$work/log"
  echo "$1 was never shown"
  exit 1
}

play=$(centre_of StartOffline)
new_base=$(centre_of CloudKVMRLoadNo "tap StartOffline")
touch "$work/log"
LC_ALL=C "$work/installed/bin/dunmere" --data "$work/data" --size 1280x720 --verbose 2>"$work/log" &
game=$!

until_shown MainMenu true
# The window fills the screen, so its pixels are the screen's.
xdotool mousemove $play click 1
until_shown OnlineHome xdotool mousemove $new_base click 1

kill -TERM "$game"
wait "$game"
game=
[[ -s $work/data/kvmr.data ]]
