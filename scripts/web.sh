#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game as a web page and prints the folder to serve (scripts/web-serve.sh serves it):
#   scripts/web.sh
# Installs what the browser build needs from Debian (packages-web.txt), builds the libraries from
# Debian's source packages with Debian's Emscripten (scripts/web-libraries.sh; kept in build-web
# and built again only when their Debian version changes), then the game with the "web" CMake
# preset into build-web/game/site. PLOMET_JOBS sets how many compilers run at once.
set -e
cd "$(dirname "$0")/.."
repo=$(pwd)
jobs=${PLOMET_JOBS:-$(nproc)}
scripts/install-deps.sh --only packages-web.txt
# Debian's Emscripten runs its JavaScript tools with the machine's Node.js, which may not look in
# Debian's own module folder by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

emcc_version=$(emcc -dumpversion)
echo "--- Emscripten $emcc_version"
PLOMET_JOBS=$jobs scripts/web-libraries.sh build-web

echo "--- the game"
cmake --preset web >/dev/null
cmake --build --preset web -j"$jobs"

# The libraries compiled into the program travel with their notices, as the fonts do with theirs.
site=$repo/build-web/game/site
mkdir -p "$site/licences"
cp LICENSE "$site/licences/plomet-LICENSE.txt"
cp debian/copyright "$site/licences/plomet-copyright.txt"
for folder in build-web/sources/*/debian; do
  name=$(basename "$(dirname "$folder")")
  cp "$folder/copyright" "$site/licences/${name%%-[0-9]*}-copyright.txt"
done
echo "$site"
