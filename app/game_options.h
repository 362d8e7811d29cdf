// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every setting the game knows, as a flag and as a plomet.conf key: one row each.

#include <vector>

#include "engine/runtime/options.h"

std::vector<eng::OptionSpec> gameOptionSpecs();
