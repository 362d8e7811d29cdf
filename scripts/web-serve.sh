#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the web page that scripts/web.sh built, for a browser on this machine:
#   scripts/web-serve.sh [--port N] [--host ADDRESS] [--no-isolation]
# then open http://127.0.0.1:8080/ (or the port given). The page is served compressed and
# cross-origin isolated, so the game runs with threads; --no-isolation serves it as a host
# without those headers would, and the game then runs without threads.
set -e
cd "$(dirname "$0")/.."
site=build-web/game/site
if [ ! -f "$site/index.html" ]; then
  echo "no page in $site yet: build it with scripts/web.sh" >&2
  exit 1
fi
exec node scripts/web-serve.mjs "$site" "$@"
