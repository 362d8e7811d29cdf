#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Plomet needs, builds it and runs every test (unit tests, content check, scenarios).
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build
ctest --output-on-failure -j"$(nproc)"
