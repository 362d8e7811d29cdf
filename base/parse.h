// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers read from texts the game stores or is handed (button arguments, preference strings).

#include <cstdint>
#include <string_view>

class Parse {
 public:
  /// The number the whole text spells (blanks around it and a leading '+' allowed), else the
  /// fallback.
  static int numberOr(std::string_view text, int fallback);
  static float numberOr(std::string_view text, float fallback);
  static std::int64_t numberOr(std::string_view text, std::int64_t fallback);
};
