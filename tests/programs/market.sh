#!/usr/bin/env bash
# Players trade on one server, each in a game process of their own: market.sh SERVER PLAYTEST
set -euo pipefail
server=$(realpath "$1")
playtest=$(realpath "$2")
work=$(mktemp -d)
"$server" --db "$work/server.db" --listen 127.0.0.1:0 >"$work/server.log" 2>&1 &
pid=$!
trap 'kill "$pid"; wait "$pid" || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  grep -q '^listening on ' "$work/server.log" && break
  sleep 0.1
done
address=$(sed -n 's/^listening on //p' "$work/server.log")
[[ -n $address ]] || { cat "$work/server.log"; exit 1; }

# play NAME SCRIPT: the player's game, on a folder of its own, plays the script and ends.
play() {
  local folder="$work/$1"
  if [[ ! -d $folder ]]; then
    mkdir -p "$folder"
    printf '{"CloudDatabaseAddress":"%s"}' "$address" >"$folder/settings.json"
  fi
  printf '%s\n' "$2" >"$work/script.play"
  (cd "$folder" && timeout 120 "$playtest" --data "$folder" "$work/script.play" >"$work/$1.log") ||
    { echo "$1:"; tail -n 3 "$work/$1.log"; exit 1; }
}

night='{"isd":false,"day":5,"blts":900,"dtl":0}'
play ann "base $night
signin ann
enter OnlineHome
until marketButton 5
tap marketButton
tap OpenMarketSell
tap marketAddLotButton
tap Details
tap MarketAddLot
slide marketAddlotSlider 10
tap MarketAddLot
tap Bullets
tap MarketAddLot
tap MarketAddLot
wait 1
expect record /blts == 67
expect audit == []"

buyer='{"isd":false,"day":5,"blts":0,"dtl":25}'
play bob "base $buyer
signin bob
enter OnlineHome
until marketButton 5
tap marketButton
tap OpenMarketBuy
expect get buyCount == {\"text\":\"833\"}"
play cid "base $buyer
signin cid
enter OnlineHome
until marketButton 5
tap marketButton
tap OpenMarketBuy
tap buyButton
expect get warningText == {\"text\":\"It's a deal! The goods are at your base.\"}
expect record == {\"blts\":833,\"dtl\":15}"

# Cid was first: the lot has left Bob's list, and Bob keeps his details.
play bob "signin bob
enter OnlineHome
until marketButton 5
tap marketButton
tap OpenMarketBuy
expect get buyCount == {\"visible\":false}
expect get marketbuyEmpty == {\"visible\":true}
expect record /dtl == 25
expect audit == []"

play ann "signin ann
enter OnlineHome
until marketButton 5
expect record /blts == 67
tap marketButton
tap OpenMarketSell
tap completeLot
expect record == {\"blts\":67,\"dtl\":10,\"mrkt\":[]}
expect audit == []"

# The second game of each player downloads what the first saved.
play cid "signin cid
enter OnlineHome
until marketButton 5
expect record == {\"blts\":833,\"dtl\":15}"
echo "ann, bob and cid traded once"
