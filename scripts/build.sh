#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Plomet into build/ (Release with debug info).
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
