#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in an X session of its own: an Xvfb on a free display with openbox, which
# gives a window the focus when it is clicked as a desktop does. The command finds the display
# in PLOMET_TEST_X11_DISPLAY; the session ends with it.
# Usage: x11_session.sh COMMAND [ARGUMENTS...]
set -u
work=$(mktemp -d)
server='' manager=''
cleanup() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# Xvfb picks a free display itself and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
display=":$(cat "$work/display")"
DISPLAY=$display openbox >/dev/null 2>&1 &
manager=$!
sleep 1  # openbox takes over the screen
PLOMET_TEST_X11_DISPLAY=$display "$@"
