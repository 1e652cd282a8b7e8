#!/usr/bin/env bash
# Checks the include rules below and the coroutine rules of .clang-tidy. Needs a configured release build.
set -euo pipefail
cd "$(dirname "$0")/.."

# An include names a file from the top of its layer, or one beside it: never a way up and around the layers.
# A rule is a function of a record: it includes nothing that draws, lays out or runs the world.
found=$( {
  grep -r -n -E '^\s*#\s*include\s*"[^"]*\.\./' src tests tools || true
  find src -name '*Rules.h' -o -name '*Rules.cpp' | sort |
    xargs -r grep -n -H -E '^\s*#\s*include\s*"(ui|engine|figures|scenery)/' || true
} )
if [[ -n $found ]]; then
  printf 'Includes that the layers do not allow:\n%s\n' "$found" >&2
  exit 1
fi

grep -r -l -Z -E '\bco_(await|return)\b' --include='*.cpp' src tests tools |
  xargs -0 -r -P "$(nproc)" -n 1 clang-tidy-19 -p build/release --quiet --header-filter='.*/(src|layers)/.*' 2>&1 |
  { grep -v -E '^[0-9]+ warnings? generated' || true; }
