// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Mersenne-Twister generators seeded from a text, and the clock text the spawner seeds from,
// so every game draws its own sequence of objects.

#include <chrono>
#include <random>
#include <string>
#include <string_view>

/// A generator whose whole state comes from the bytes of `text`.
std::mt19937 makeTextSeededRandom(std::string_view text);

/// The millisecond part of `now` as decimal digits, then its local time as
/// "_ss_mm_HH_dd_MM_yyyy".
std::string clockSeedText(std::chrono::system_clock::time_point now);
