#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-packages.sh"
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target dunmere)
exec "$root/build/release/bin/dunmere" "$@"
