#!/usr/bin/env bash
# Formats the C++ sources. With --check it changes nothing and fails if any is unformatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find src tests tools -name '*.cpp' -print0 -o -name '*.h' -print0 | xargs -0 -P "$(nproc)" -n 40 clang-format-19 "${mode[@]}"
