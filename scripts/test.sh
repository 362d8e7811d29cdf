#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Plomet needs, builds it with the tests and runs every test (unit tests, content
# check, scenarios, the desktop files' validators).
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
PLOMET_CMAKE_ARGS="-DBUILD_TESTING=ON" scripts/build.sh
cd build
ctest --output-on-failure -j"$(nproc)"
