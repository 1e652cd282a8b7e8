#!/usr/bin/env bash
# The game refuses to start with one message that names the trouble: bad_input.sh DUNMERE
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

refuses() {
  local words=$1 said
  if said=$(timeout 60 "${@:2}" 2>&1); then
    echo "it started in spite of: $words"
    exit 1
  fi
  grep -q "^dunmere: .*$words" <<<"$said" || { echo "no word of \"$words\" in: $said"; exit 1; }
}

refuses "display" "$game" --data "$work/data"

touch "$work/file"
refuses "$work/file/data" "$game" --data "$work/file/data"

echo '{broken' >"$work/data/settings.json"
refuses "$work/data/settings.json" "$game" --data "$work/data"
[[ $(<"$work/data/settings.json") == '{broken' ]]

mkdir "$work/bin"
cp "$game" "$work/bin/"
refuses "$work/share/dunmere" "$work/bin/dunmere" --data "$work/other"
