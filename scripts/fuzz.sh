#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang's libFuzzer and the address and undefined-behaviour
# sanitizers in build-fuzz/, seeds each from the repository and runs it, three at a time.
#   scripts/fuzz.sh [SECONDS [TARGET...]]     (default: 300 seconds each, every target)
# Each run works in a temporary folder that is removed after; what a target finds (a crash,
# a leak, a slow input) is kept in build-fuzz/findings/TARGET/, which each run of the target
# starts afresh. One line per target: its runs, coverage, features and findings; the script
# exits 1 when any target found something.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh packages-fuzz.txt
seconds=${1:-300}
[ $# -gt 0 ] && shift
build=build-fuzz
[ -f $build/CMakeCache.txt ] || export PLOMET_CMAKE_ARGS="-DCMAKE_C_COMPILER=clang-14 \
-DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DPLOMET_FUZZ=ON"
targets=${*:-$(cd fuzz && ls ./*_fuzz.cpp | sed 's|^\./||; s|\.cpp$||')}
# shellcheck disable=SC2086
PLOMET_BUILD_DIR=$build PLOMET_JOBS=${PLOMET_JOBS:-5} scripts/build.sh jpeg_seeds $targets

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 fuzz/make_seeds.py "$work/seeds" >/dev/null
$build/fuzz/jpeg_seeds "$work/seeds/jpeg_picture_fuzz"

run() {
  target=$1
  rm -rf "$build/findings/$target"
  mkdir -p "$work/$target/tmp" "$work/$target/corpus" "$build/findings/$target"
  # The targets' own log lines go to stderr, which -close_fd_mask=2 hides; libFuzzer keeps its own.
  # An undefined-behaviour report stops the run, so that its input is kept like a crash's.
  TMPDIR="$work/$target/tmp" UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$build/fuzz/$target" -max_total_time="$seconds" -close_fd_mask=2 \
    -max_len=65536 -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target/" \
    "$work/$target/corpus" "$work/seeds/$target" >"$work/$target.log" 2>&1 || true
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log")
  last=$(grep -aE '^#[0-9]+' "$work/$target.log" | tail -1)
  cov=$(echo "$last" | grep -ao 'cov: [0-9]*' | cut -d' ' -f2)
  ft=$(echo "$last" | grep -ao 'ft: [0-9]*' | cut -d' ' -f2)
  found=$(grep -aE '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$work/$target.log" | head -3)
  echo "$target: ${runs:-?} runs, cov ${cov:-?}, ft ${ft:-?}, ${found:-no findings}"
  [ -z "$found" ] || cp "$work/$target.log" "$build/findings/$target/last.log"
}

# At most three at once: the machine is shared with builds.
running=0
for target in $targets; do
  run "$target" &
  running=$((running + 1))
  if [ $running -ge 3 ]; then
    wait
    running=0
  fi
done
wait
for target in $targets; do
  [ ! -f "$build/findings/$target/last.log" ] || exit 1
done
