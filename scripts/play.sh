#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Plomet needs, builds the game alone (no tests, no benchmarks) and starts it.
# Options are passed to the game: scripts/play.sh --lang en --fullscreen
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
[ -f build/CMakeCache.txt ] || export PLOMET_CMAKE_ARGS="-DBUILD_TESTING=OFF"
scripts/build.sh plomet
exec build/plomet "$@"
