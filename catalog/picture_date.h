// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A local date and time to the second, as picture file names and the book's opening date store
// it: the twelve digits "yyMMddHHmmss", two-digit years meaning 2000–2099.

#include <compare>
#include <optional>
#include <string>
#include <string_view>

struct PictureDate {
  int year = 2000;  // four digits
  int month = 1;    // 1–12
  int day = 1;      // 1–31
  int hour = 0;     // 0–23
  int minute = 0;
  int second = 0;

  /// Earlier dates compare less.
  auto operator<=>(const PictureDate&) const = default;

  /// The current local time, on the game's wall clock.
  static PictureDate now();
  /// The date spelled by exactly twelve digits "yyMMddHHmmss" that name a real calendar moment;
  /// nothing for anything else.
  static std::optional<PictureDate> parse(std::string_view text);
  /// The twelve digits "yyMMddHHmmss" (the year modulo 100).
  std::string format() const;
  /// One second later, on the calendar (the last second of a year is followed by the next year's
  /// first).
  PictureDate nextSecond() const;
};
