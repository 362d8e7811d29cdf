#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as Debian would: from a clean clone of the committed tree (what is
# not committed is not in it), with dpkg-buildpackage, Debian's default flags and the whole test
# suite, then checks the source and binary packages with lintian, failing on any error or
# warning. Installs what that needs first (scripts/packages.txt and packages-deb.txt).
#   scripts/package.sh [FOLDER]     (default: build-deb; the .deb lands there)
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh packages-deb.txt
out=${1:-build-deb}
rm -rf "$out"
mkdir -p "$out"
git clone -q . "$out/plomet"
cd "$out/plomet"
version=$(dpkg-parsechangelog -SVersion)
DEB_BUILD_OPTIONS="parallel=${PLOMET_JOBS:-$(nproc)} ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc
cd ..
lintian --pedantic --display-info --fail-on error,warning "plomet_${version}_$(dpkg --print-architecture).changes"
echo "built $(ls "$PWD"/plomet_"$version"_*.deb)"
