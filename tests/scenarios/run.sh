#!/usr/bin/env bash
# Plays one scenario on a data folder of its own: run.sh PLAYTEST SCRIPT
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cd "$data"
"$1" --data "$data" "$2" | tail -n 3
