#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The long soak: plays the soak rounds (tools/make_soak_scenario.py) for MINUTES of game time,
# headless, and prints the game's memory (resident set) at the start and at every five game
# minutes, so that warm-up can be told from a leak.
#   scripts/soak.sh [--sanitize] [--draw] [MINUTES]      (default: 24 minutes)
# Without --sanitize it plays the Release build in build/; with it, an address and
# undefined-behaviour sanitizer build in build-asan/ (made on first use), whose leak report
# leaves out the system libraries' own leaks (tools/sanitizers/lsan.supp). A headless run draws
# only the frames a screenshot needs; --draw draws every frame as a window would, so that the
# memory of drawing (textures, rasters, text) shows too. Exits non-zero when the scenario fails
# or a sanitizer reports.
set -e
cd "$(dirname "$0")/.."
repo=$(pwd)
build=build
configure=""
draw=""
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize)
      build=build-asan
      configure="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLOMET_SANITIZE=ON -DBUILD_TESTING=OFF"
      ;;
    --draw) draw=--draw-every-frame ;;
    -*) echo "usage: scripts/soak.sh [--sanitize] [--draw] [MINUTES]" >&2; exit 2 ;;
    *) break ;;
  esac
  shift
done
minutes=${1:-24}
# The configuration is given on first use only, so that a later soak builds what is there.
[ -f $build/CMakeCache.txt ] || export PLOMET_CMAKE_ARGS="$configure"
PLOMET_BUILD_DIR=$build PLOMET_JOBS=${PLOMET_JOBS:-5} scripts/build.sh plomet

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 tools/make_soak_scenario.py "$minutes" >"$work/soak.json"
# The rounds erase a photograph each time: the run's own plomet.conf has the gate off.
export XDG_CONFIG_HOME="$repo/tests/fixtures/settings/soak" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$repo/tools/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# shellcheck disable=SC2086
"$build/plomet" --headless $draw --lang ja --script "$work/soak.json" --out "$work/out" --data-dir "$work/data" &
pid=$!
rss() { sed -n "s/^$1:[[:space:]]*\([0-9]*\) kB/\1/p" "/proc/$pid/status" 2>/dev/null; }
# The rounds take as long as the game makes them (a black hole's capture adds its seconds), so
# each dump's frame count gives the game minute it was written at.
game_minute() { sed -n 's/^  "frame": \([0-9]*\),$/\1/p' "$1" | awk '{ printf "%.1f", $1 / 3600 }'; }
# The memory swings within a round (the book's thumbnails, the photograph), so each line gives
# the lowest and highest resident set seen since the last one: a leak lifts the lowest.
low=""
high=0
peak=0
seen=""
echo "game minute   RSS now   lowest-highest since the last line (MB)"
while kill -0 "$pid" 2>/dev/null; do
  now=$(rss VmRSS)
  if [ -n "$now" ]; then
    if [ -z "$low" ] || [ "$now" -lt "$low" ]; then low=$now; fi
    if [ "$now" -gt "$high" ]; then high=$now; fi
  fi
  for dump in "$work"/out/soak_*.json; do
    [ -f "$dump" ] || continue
    case " $seen " in *" $dump "*) continue ;; esac
    [ -n "$now" ] || continue
    seen="$seen $dump"
    printf "%11s %9s   %s-%s\n" "$(game_minute "$dump")" "$((now / 1024))" "$((${low:-0} / 1024))" "$((high / 1024))"
    # The next line starts from this sample, so a dump read in the same pass has a range too.
    low=$now
    high=$now
  done
  hwm=$(rss VmHWM)
  [ -z "$hwm" ] || peak=$hwm
  sleep 0.1
done
status=0
wait "$pid" || status=$?
echo "peak RSS $((${peak:-0} / 1024)) MB; soak of $minutes game minutes${draw:+, drawn,} in $build: exit $status"
exit $status
