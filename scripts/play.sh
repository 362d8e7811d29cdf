#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Plomet needs, builds it and starts the game.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/plomet "$@"
