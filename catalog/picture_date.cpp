// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/picture_date.h"

#include <cstdio>
#include <ctime>
#include <initializer_list>

#include "engine/time/wall_clock.h"

namespace {

// Converts a local date and time to and from twelve digits, steps it by a second and writes its
// day by a pattern. Text enters through parse, which checks length, digits and calendar ranges
// before it returns a date. Since format keeps only the year modulo 100, the round trip holds for
// 2000 to 2099: 2100 would come back as 2000.
constexpr int kCentury = 2000;
constexpr std::size_t kDigits = 12;

// The number spelled by the two digits at `at`, or -1 when they are not both ASCII digits.
int twoDigits(std::string_view text, std::size_t at) {
  // Reads two characters unchecked; parse's length test keeps both inside the text.
  const char a = text[at], b = text[at + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
  return (a - '0') * 10 + (b - '0');
}

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // By these rules 2000 and 2024 are leap years, 2100 is not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The month indexes the table, so it must already be 1 to 12.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

void appendTwoDigits(std::string& out, int value) {
  out += static_cast<char>('0' + value / 10 % 10);
  out += static_cast<char>('0' + value % 10);
}

}  // namespace

PictureDate PictureDate::now() {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(eng::wallClockNow());
  std::tm local{};
  // When the conversion fails, the caller gets the default date, midnight on 1 January 2000.
  if (!localtime_r(&seconds, &local)) return {};
  // tm_year counts from 1900 and tm_mon from 0, hence the two offsets.
  return {static_cast<std::int16_t>(local.tm_year + 1900), static_cast<std::int8_t>(local.tm_mon + 1),
          static_cast<std::int8_t>(local.tm_mday),          static_cast<std::int8_t>(local.tm_hour),
          static_cast<std::int8_t>(local.tm_min),           static_cast<std::int8_t>(local.tm_sec)};
}

std::optional<PictureDate> PictureDate::parse(std::string_view text) {
  if (text.size() != kDigits) return std::nullopt;
  int part[6];
  for (std::size_t i = 0; i < 6; ++i) {
    part[i] = twoDigits(text, i * 2);
    if (part[i] < 0) return std::nullopt;
  }
  const PictureDate date{static_cast<std::int16_t>(kCentury + part[0]), static_cast<std::int8_t>(part[1]),
                         static_cast<std::int8_t>(part[2]),               static_cast<std::int8_t>(part[3]),
                         static_cast<std::int8_t>(part[4]),               static_cast<std::int8_t>(part[5])};
  // Must come before the day test, which looks up the month's length.
  if (date.month < 1 || date.month > 12) return std::nullopt;
  if (date.day < 1 || date.day > daysInMonth(date.year, date.month)) return std::nullopt;
  // Upper bounds suffice, as twoDigits has already ruled out negative parts.
  if (date.hour > 23 || date.minute > 59 || date.second > 59) return std::nullopt;
  return date;
}

std::string PictureDate::format() const {
  std::string out;
  out.reserve(kDigits);
  for (const int value : std::initializer_list<int>{year % 100, month, day, hour, minute, second})
    appendTwoDigits(out, value);
  return out;
}

PictureDate PictureDate::nextSecond() const {
  PictureDate next = *this;
  // Each field that does not overflow ends the carry. 2023-12-31 23:59:59 runs through all of them
  // to 2024-01-01 00:00:00.
  if (++next.second < 60) return next;
  next.second = 0;
  if (++next.minute < 60) return next;
  next.minute = 0;
  if (++next.hour < 24) return next;
  next.hour = 0;
  // The month is still the old one here, so 28 February goes to the 29th in 2024 but on to 1 March
  // in 2023.
  if (++next.day <= daysInMonth(next.year, next.month)) return next;
  next.day = 1;
  if (++next.month <= 12) return next;
  next.month = 1;
  ++next.year;
  return next;
}

std::string PictureDate::formatDay(std::string_view pattern) const {
  std::string out;
  char digits[8];
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A lone percent sign at the end is copied, as no letter follows it.
    if (pattern[i] != '%' || i + 1 == pattern.size()) {
      out += pattern[i];
      continue;
    }
    switch (pattern[++i]) {
      case 'Y': std::snprintf(digits, sizeof digits, "%04d", year); break;
      case 'm': std::snprintf(digits, sizeof digits, "%02d", month); break;
      case 'd': std::snprintf(digits, sizeof digits, "%02d", day); break;
      case '%': std::snprintf(digits, sizeof digits, "%%"); break;
      // An unknown letter keeps its percent sign: "%H" comes out as "%H".
      default: std::snprintf(digits, sizeof digits, "%%%c", pattern[i]); break;
    }
    out += digits;
  }
  return out;
}
