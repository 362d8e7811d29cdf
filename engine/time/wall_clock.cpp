// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/time/wall_clock.h"

#include <charconv>
#include <ctime>

#include "engine/runtime/runtime.h"

namespace eng {

WallTime wallClockNow() {
  const Runtime* rt = Runtime::current();
  if (!rt || !rt->fixedClockStart) return std::chrono::system_clock::now();
  const std::chrono::duration<double> elapsed(rt->time.realTime);
  return *rt->fixedClockStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

std::optional<WallTime> parseLocalDateTime(std::string_view text) {
  // Fields and the character that follows each one.
  constexpr struct { std::size_t at, digits; char after; } kFields[] = {
      {0, 4, '-'}, {5, 2, '-'}, {8, 2, 'T'}, {11, 2, ':'}, {14, 2, ':'}, {17, 2, '\0'}};
  constexpr std::size_t kLength = 19;
  if (text.size() != kLength) return std::nullopt;
  int value[6];
  for (std::size_t i = 0; i < 6; ++i) {
    const auto& f = kFields[i];
    const char* begin = text.data() + f.at;
    auto [end, ec] = std::from_chars(begin, begin + f.digits, value[i]);
    if (ec != std::errc() || end != begin + f.digits) return std::nullopt;
    if (f.after != '\0' && text[f.at + f.digits] != f.after) return std::nullopt;
  }
  std::tm local{};
  local.tm_year = value[0] - 1900;
  local.tm_mon = value[1] - 1;
  local.tm_mday = value[2];
  local.tm_hour = value[3];
  local.tm_min = value[4];
  local.tm_sec = value[5];
  local.tm_isdst = -1;
  std::tm normalised = local;
  const std::time_t seconds = std::mktime(&normalised);
  // mktime carries a 31 April into May: only a date that stays as written is one.
  if (seconds == -1 || normalised.tm_mon != local.tm_mon || normalised.tm_mday != local.tm_mday ||
      normalised.tm_hour != local.tm_hour || normalised.tm_min != local.tm_min || normalised.tm_sec != local.tm_sec) {
    return std::nullopt;
  }
  // The clock counts nanoseconds: years past 2262 (or before 1677) do not fit in it.
  constexpr auto kReach = std::chrono::duration_cast<std::chrono::seconds>(WallTime::duration::max()).count();
  const long long counted = seconds;  // a C library's time_t may be narrower than the reach
  if (counted > kReach || counted < -kReach) return std::nullopt;
  return std::chrono::system_clock::from_time_t(seconds);
}

}  // namespace eng
