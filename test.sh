#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests: ./test.sh [PRESET [CTEST-OPTION...]]
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/install-packages.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"
