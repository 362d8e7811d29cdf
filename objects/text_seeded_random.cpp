// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/text_seeded_random.h"

#include <cstdio>
#include <ctime>
#include <vector>

// Turns a text into a repeatable random sequence, and a moment into a text to seed one with: equal
// texts give equal generators, and the milliseconds let two starts within one second differ.
std::mt19937 makeTextSeededRandom(std::string_view text) {
  std::vector<unsigned> bytes(text.begin(), text.end());
  std::seed_seq seq(bytes.begin(), bytes.end());
  return std::mt19937(seq);
}

std::string clockSeedText(std::chrono::system_clock::time_point now) {
  using namespace std::chrono;
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  char stamp[80];
  std::snprintf(stamp, sizeof stamp, "_%02d_%02d_%02d_%02d_%02d_%04d", local.tm_sec, local.tm_min,
                local.tm_hour, local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
  // The milliseconds are not padded: 7 ms past 14:30:05 gives a text beginning "7_05_30_14".
  return std::to_string(millis) + stamp;
}
