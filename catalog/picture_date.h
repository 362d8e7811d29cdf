// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A local date and time to the second, as picture file names and the book's opening date store
// it: the twelve digits "yyMMddHHmmss", two-digit years meaning 2000–2099.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Kept in eight bytes: the book holds one for every picture, and a book may hold many thousands.
struct PictureDate {
  std::int16_t year = 2000;  // four digits
  std::int8_t month = 1;     // 1–12
  std::int8_t day = 1;       // 1–31
  std::int8_t hour = 0;      // 0–23
  std::int8_t minute = 0;
  std::int8_t second = 0;

  /// Earlier dates compare less.
  auto operator<=>(const PictureDate&) const = default;

  /// The current local time, on the game's wall clock.
  static PictureDate now();
  /// The date spelled by exactly twelve digits "yyMMddHHmmss" that name a real calendar moment;
  /// nothing for anything else.
  static std::optional<PictureDate> parse(std::string_view text);
  /// The twelve digits "yyMMddHHmmss" (the year modulo 100).
  std::string format() const;
  /// The day as `pattern` writes it: %Y the four-digit year, %m the month and %d the day in
  /// two digits, %% a percent sign; other characters as they stand.
  std::string formatDay(std::string_view pattern) const;
  /// One second later, on the calendar (the last second of a year is followed by the next year's
  /// first).
  PictureDate nextSecond() const;
};
