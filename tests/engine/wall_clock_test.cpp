// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/time/wall_clock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "engine/runtime/runtime.h"

namespace eng {
namespace {

std::tm localOf(WallTime t) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

TEST(WallClockTest, ReadsOnlyRealLocalDatesInTheOneForm) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {"2025-04-01T09:00:00", true},  {"2024-02-29T23:59:59", true},
      {"2023-02-29T12:00:00", false},  // no leap day that year
      {"2025-04-31T09:00:00", false},  {"2025-13-01T09:00:00", false},
      {"2025-04-01T24:00:00", false},  {"2025-04-01 09:00:00", false},
      {"2025-04-01T09:00", false},     {"2025-04-01T09:00:00Z", false},
      {"+025-04-01T09:00:00", false},  {"", false},
      {"9999-12-31T23:59:59", false},  // beyond what the clock can count
  };
  for (const Case& c : cases) EXPECT_EQ(parseLocalDateTime(c.text).has_value(), c.ok) << c.text;
  const std::tm local = localOf(*parseLocalDateTime("2024-05-01T13:45:01"));
  EXPECT_EQ(local.tm_year + 1900, 2024);
  EXPECT_EQ(local.tm_mon + 1, 5);
  EXPECT_EQ(local.tm_mday, 1);
  EXPECT_EQ(local.tm_hour, 13);
  EXPECT_EQ(local.tm_min, 45);
  EXPECT_EQ(local.tm_sec, 1);
}

// A replayable run's date is its start plus the frames it has played, nothing of the machine's.
TEST(WallClockTest, AFixedClockRunsWithTheFrameClock) {
  Runtime rt;
  const WallTime start = *parseLocalDateTime("2025-04-01T09:00:00");
  rt.fixedClockStart = start;
  EXPECT_EQ(wallClockNow(), start);
  for (int frame = 0; frame < 90; ++frame) rt.time.advance(1.0 / 60);
  EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(wallClockNow() - start).count(), 1500);
}

}  // namespace
}  // namespace eng
