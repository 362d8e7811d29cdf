#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A headless run without a script plays until told to stop: SIGTERM and SIGINT end it as they
# end a windowed one, with exit code 0 and its temporary data folder removed.
# Usage: signal_quit_check.sh PLOMET
set -u
plomet=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for signal in TERM INT; do
  mkdir -p "$work/tmp"
  # A shell starts a job in the background with SIGINT ignored; the game gets it as a terminal would.
  TMPDIR="$work/tmp" env --default-signal=INT "$plomet" --headless --scene s06_Book --lang en &
  pid=$!
  # The first frames are under way once the game has made its temporary data folder.
  for _ in $(seq 100); do
    [ -n "$(ls -A "$work/tmp")" ] && break
    sleep 0.1
  done
  sleep 1
  kill -s "$signal" "$pid"
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -s KILL "$pid"
    echo "SIG$signal did not end the headless run"
    exit 1
  fi
  wait "$pid"
  rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "SIG$signal ended the headless run with exit code $rc"
    exit 1
  fi
  if [ -n "$(ls -A "$work/tmp")" ]; then
    echo "SIG$signal left the run's temporary folder behind: $(ls -A "$work/tmp")"
    exit 1
  fi
  rm -rf "$work/tmp"
done
echo "SIGTERM and SIGINT each ended the headless run cleanly"
