#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Plomet builds and runs with (as root, or through sudo), and those
# of the extra lists named (e.g. packages-fuzz.txt for the fuzz build's clang); with --only, the
# packages of the lists named alone (packages-web.txt for the browser build).
#   scripts/install-deps.sh [--only] [EXTRA_LIST...]
# Nothing is fetched when every package is already installed; without root and without sudo it
# says what a grown-up with root should run.
set -e
here=$(dirname "$0")
lists="$here/packages.txt"
if [ "$1" = "--only" ]; then
  lists=""
  shift
fi
for extra in "$@"; do lists="$lists $here/$extra"; done
# shellcheck disable=SC2086
packages=$(cat $lists | grep -v '^#' | tr '\n' ' ')
# shellcheck disable=SC2086
installed=$(dpkg-query -W -f='${Status}\n' $packages 2>/dev/null | grep -c '^install ok installed$' || true)
[ "$installed" -eq "$(echo "$packages" | wc -w)" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=""
elif command -v sudo >/dev/null 2>&1; then
  sudo="sudo"
else
  echo "Plomet needs Debian packages that are not installed, and this account can neither" >&2
  echo "install them (it is not root) nor use sudo. Ask someone with root to run:" >&2
  echo >&2
  echo "  apt-get update && apt-get install -y --no-install-recommends $packages" >&2
  echo >&2
  echo "then run this script again." >&2
  exit 1
fi
$sudo apt-get update
# shellcheck disable=SC2086
$sudo apt-get install -y --no-install-recommends $packages
