#!/usr/bin/env bash
# Checks the coroutine rules of .clang-tidy. Needs a configured release build.
set -euo pipefail
cd "$(dirname "$0")/.."

grep -r -l -Z -E '\bco_(await|return)\b' --include='*.cpp' src tests tools |
  xargs -0 -r -P "$(nproc)" -n 1 clang-tidy-19 -p build/release --quiet --header-filter='.*/(src|layers)/.*' 2>&1 |
  { grep -v -E '^[0-9]+ warnings? generated' || true; }
