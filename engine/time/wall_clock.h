// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The date and time of day the game reads (picture names, the book's opening date, reminders).
// A normal run reads the system clock. A replayable run (headless) fixes the date it starts at
// and lets it run with the frame clock, so the same script names its pictures alike every time.

#include <chrono>
#include <optional>
#include <string_view>

namespace eng {

using WallTime = std::chrono::system_clock::time_point;

/// Now: the running engine's fixed start plus its real time so far when it has one, else the
/// system clock (also outside a run).
WallTime wallClockNow();

/// A local date and time "YYYY-MM-DDTHH:MM:SS" that names a real moment; nothing otherwise.
std::optional<WallTime> parseLocalDateTime(std::string_view text);

}  // namespace eng
