#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the given targets of build/, or everything. The first run configures build/ as a
# Release build; PLOMET_CMAKE_ARGS adds configuration (e.g. -DBUILD_TESTING=ON), PLOMET_JOBS
# sets how many compilers run at once (default: one per processor), PLOMET_BUILD_DIR names
# another build folder (the sanitizer and fuzzer builds keep their own).
set -e
cd "$(dirname "$0")/.."
jobs=${PLOMET_JOBS:-$(nproc)}
build=${PLOMET_BUILD_DIR:-build}
# shellcheck disable=SC2086
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release $PLOMET_CMAKE_ARGS >/dev/null
elif [ -n "$PLOMET_CMAKE_ARGS" ]; then
  cmake -S . -B "$build" $PLOMET_CMAKE_ARGS >/dev/null
fi
if [ $# -gt 0 ]; then
  cmake --build "$build" -j"$jobs" --target "$@"
else
  cmake --build "$build" -j"$jobs"
fi
