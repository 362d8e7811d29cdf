#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A headless run is a replay: the same script, seed and data played twice, each in a data folder
# of its own, must give the same dumps and screenshots and the same picture files, names and
# bytes alike.
# Usage: same_twice_check.sh PLOMET SCRIPT [SETTINGS...]
set -eu
plomet=$1
script=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in a b; do
  mkdir -p "$work/$run/data"
  "$plomet" --headless --scene s05_Game --lang ja --seed 7 "$@" --script "$script" \
    --data-dir "$work/$run/data" --out "$work/$run/out"
  # Caches are rebuilt at will; only what the game keeps counts.
  rm -rf "$work/$run/data/cache"
done
pictures=$(ls "$work/a/data/Save" | wc -l)
if [ "$pictures" -eq 0 ]; then
  echo "the script saved no picture, so the check proves nothing"
  exit 1
fi
if ! diff -r "$work/a" "$work/b"; then
  echo "two runs of the same script differ"
  exit 1
fi
echo "two runs alike: $(ls "$work/a/out" | wc -l) dumps and screenshots, $pictures pictures"
