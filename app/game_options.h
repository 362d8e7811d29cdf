// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every setting the game knows, as a flag and as a plomet.conf key: one row each.

#include <vector>

#include "engine/runtime/options.h"

/// The local date and time a headless run starts at unless --clock gives another: a fixed
/// date, so that a replayed run names its pictures and dates its book alike.
inline constexpr const char* kHeadlessClockStart = "2025-04-01T09:00:00";

std::vector<eng::OptionSpec> gameOptionSpecs();
