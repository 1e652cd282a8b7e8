#!/usr/bin/env bash
# Puts the same load on a scratch dunmere-server and on Redis, one after the other in one run, and prints both.
# Both sync every write before they answer it: ours always, Redis with `appendfsync always`. Each of PLAYERS players
# has a connection of its own and saves (or reads) an 8 KB value again as soon as the last was answered. Both load
# generators run on the same number of threads, THREADS: on a busy machine a generator's threads that sleep between
# answers cost the server a wake-up for each answer, and a generator that runs out of threads holds its server back.
#
#     scripts/beside_redis.sh [BUILD-FOLDER]    (default build/release; build it first)
#     DUNMERE_BESIDE_PLAYERS (1000), DUNMERE_BESIDE_SECONDS (10), DUNMERE_BESIDE_THREADS (2)
#
# Both servers listen on 127.0.0.1 only, are started and stopped here, and keep their files in a scratch folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/release}")
bin=$build/bin
players=${DUNMERE_BESIDE_PLAYERS:-1000}
seconds=${DUNMERE_BESIDE_SECONDS:-10}
threads=${DUNMERE_BESIDE_THREADS:-2}

work=$(mktemp -d)
server=
trap '[[ -z $server ]] || kill "$server" 2>/dev/null; rm -rf "$work"' EXIT

load() { printf 'load %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"; }

"$bin/dunmere-server" --db "$work/beside.db" --listen 127.0.0.1:0 --accounts-per-day 0 >"$work/server.out" &
server=$!
for _ in $(seq 100); do
  grep -q '^listening on ' "$work/server.out" && break
  sleep 0.1
done
address=$(sed -n 's/^listening on //p' "$work/server.out")
[[ -n $address ]] || { echo "the server did not start"; exit 1; }
for kind in saves reads; do
  echo "-- dunmere-server, $kind, $(load)"
  "$bin/dunmere-load" --address "$address" --clients "$players" --seconds "$seconds" --work "$kind" --threads "$threads"
done
kill "$server"
wait "$server" || true
server=

if ! command -v redis-server >/dev/null || ! command -v redis-benchmark >/dev/null; then
  echo "redis-server and redis-benchmark are missing: scripts/install-packages.sh installs them"
  exit 0
fi
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
mkdir "$work/redis"
redis-server --bind 127.0.0.1 --port "$port" --dir "$work/redis" --appendonly yes --appendfsync always --save '' \
  --maxclients $((players + 100)) --logfile "$work/redis/log" &
server=$!
for _ in $(seq 100); do
  redis-cli -p "$port" ping >/dev/null 2>&1 && break
  sleep 0.1
done
echo "-- redis-server $(redis-server --version | sed 's/.* v=\([^ ]*\).*/\1/'), SET (saves) and GET (reads), $(load)"
redis-benchmark -p "$port" -c "$players" -n $((players * 200)) -d 8192 -r "$players" -t set,get --threads "$threads" --csv
kill "$server"
wait "$server" || true
server=
echo "-- after, $(load)"
