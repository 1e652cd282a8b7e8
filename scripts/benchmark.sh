#!/usr/bin/env bash
# Runs the benchmarks, a load on a real server over loopback, and the start-up measurement, and prints their figures.
# docs/performance.md says what they measure and what they gave.
#
#     scripts/benchmark.sh [BUILD-FOLDER]    (default build/release; build it first)
#
# It takes about two minutes. Each part is bounded: the load runs for a few seconds on 127.0.0.1 and then stops.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/release}")
bin=$build/bin
clients=${DUNMERE_LOAD_CLIENTS:-200}
seconds=${DUNMERE_LOAD_SECONDS:-5}

work=$(mktemp -d)
server=
trap '[[ -z $server ]] || kill "$server" 2>/dev/null; rm -rf "$work"' EXIT

heading() { printf '\n== %s\n' "$1"; }

heading "machine"
printf '%s, %s cores, %s of memory, load %s\n' "$(lscpu | sed -n 's/^Model name: *//p')" "$(nproc)" \
  "$(free -h | awk '/^Mem:/ {print $2}')" "$(cut -d' ' -f1-3 /proc/loadavg)"

for name in engine wave figures ui audio records queries cards ride battle city classic; do
  heading "$name"
  "$bin/${name}_benchmark" --benchmark_min_time=1 2>/dev/null
done

# Puts PLAYERS on a scratch dunmere-server for SECONDS of saves and as many of reads: load PLAYERS SECONDS NAME
load() {
  "$bin/dunmere-server" --db "$work/$3.db" --listen 127.0.0.1:0 --accounts-per-day 0 >"$work/$3.out" &
  server=$!
  for _ in $(seq 100); do
    grep -q '^listening on ' "$work/$3.out" && break
    sleep 0.1
  done
  address=$(sed -n 's/^listening on //p' "$work/$3.out")
  [[ -n $address ]] || { echo "the server did not start"; exit 1; }
  local kind
  for kind in saves reads; do
    echo "-- dunmere-server, $kind"
    "$bin/dunmere-load" --address "$address" --clients "$1" --seconds "$2" --work "$kind" --threads 2
  done
  kill "$server"
  wait "$server" || true
  server=
}

heading "server: $clients players on one dunmere-server over loopback, ${seconds} s each"
load "$clients" "$seconds" load

# Beside Redis, which also syncs each write before it answers with appendfsync always.
heading "server beside Redis: ${DUNMERE_BESIDE_PLAYERS:-1000} players, 8 KB values, every write synced before it is answered"
scripts/beside_redis.sh "$build"

heading "start-up: the real game in a window on a virtual display"
xvfb-run -a -s "-screen 0 1280x720x24" python3 scripts/startup.py "$build" 5

heading "the idle main menu beside a bare window, on a virtual 1920x1080 display"
xvfb-run -a -s "-screen 0 1920x1080x24" python3 scripts/idle.py "$build" --seconds 10
