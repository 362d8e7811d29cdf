#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Two games started on one data folder: the second says so and ends without writing anything,
# and the first keeps every setting it made, before the second came and after.
# Usage: one_game_per_data_folder_check.sh PLOMET FIRST_SCRIPT SECOND_SCRIPT
set -eu
plomet=$1
first_script=$2
second_script=$3
work=$(mktemp -d)
first=
trap '[ -n "$first" ] && kill -CONT "$first" 2>/dev/null; rm -rf "$work"' EXIT
data=$work/data
"$plomet" --headless --scene s01_Title --script "$first_script" --data-dir "$data" --out "$work/first" &
first=$!
# The first game's first settings are saved once it holds the folder; it is then held still, so
# the second game surely comes while the first is open.
tries=0
until grep -q '"SE": -1' "$data/prefs.json" 2>/dev/null; do
  tries=$((tries + 1))
  if [ "$tries" -gt 2000 ]; then echo "the first game saved no setting"; exit 1; fi
  sleep 0.01
done
kill -STOP "$first"
status=0
"$plomet" --headless --scene s01_Title --script "$second_script" --data-dir "$data" --out "$work/second" \
  2>"$work/second.log" || status=$?
kill -CONT "$first"
cat "$work/second.log"
if [ "$status" -ne 1 ] || ! grep -q "The game is already open with the data folder" "$work/second.log"; then
  echo "the second game did not refuse the folder (exit $status)"
  exit 1
fi
wait "$first"
first=
for key in '"SE": -1' '"BGM": -1' $(seq -f '"first.%02g"' 1 18); do
  if ! grep -q "$key" "$data/prefs.json"; then
    echo "the first game's setting $key is lost"
    cat "$data/prefs.json"
    exit 1
  fi
done
if grep -q '"second' "$data/prefs.json"; then
  echo "the second game wrote its settings"
  exit 1
fi
echo "the second game refused the folder; the first kept its 20 settings"
