// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Outside text made safe to print on one line of a terminal or a log: a config file full of
// binary junk must not reach the terminal as control codes, nor as a line of a megabyte.

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

/// `text` with every control character (C0, DEL, C1), tab included, and every byte that is not
/// part of well-formed UTF-8 written as \xNN; longer texts are cut after `maxBytes` bytes of
/// the input and end in "…".
std::string printable(std::string_view text, std::size_t maxBytes = 80);

}  // namespace eng
