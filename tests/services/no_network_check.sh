#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# With the default settings a minute of play opens no network connection: every socket the game
# makes is traced, and one for an internet address fails the check.
# Usage: no_network_check.sh PLOMET SCRIPT
set -eu
plomet=$1
script=$2
trace=$(mktemp)
trap 'rm -f "$trace"' EXIT
strace -f -qq -e trace=socket,connect -o "$trace" "$plomet" --headless --scene s05_Game --lang ja --script "$script"
if grep -E 'AF_INET|AF_INET6' "$trace"; then
  echo "the game opened a network socket with the default settings"
  exit 1
fi
echo "no network socket in $(wc -l < "$trace") traced calls"
