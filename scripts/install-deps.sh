#!/bin/sh
# Installs the Debian packages Plomet builds and runs with (run as root or through sudo).
set -e
here=$(dirname "$0")
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
# shellcheck disable=SC2046
$sudo apt-get install -y --no-install-recommends $(grep -v '^#' "$here/packages.txt")
