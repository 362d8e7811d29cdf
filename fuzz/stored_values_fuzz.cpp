// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the small readers of values the game keeps in its preference file or takes from its
// settings: the first start's time (analytics), the last usage hit's time, the book's last
// opening date, and the window size and safe area settings. Any text must read without
// undefined behaviour; a date that reads must write back to the same text.
#include <cstdlib>
#include <string>

#include "catalog/picture_date.h"
#include "engine/platform/platform.h"
#include "engine/runtime/options.h"
#include "fuzz/fuzz_input.h"
#include "services/local_analytics.h"
#include "services/usage_hit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzz::text(data, size));

  if (const auto firstBoot = LocalAnalytics::fromUtcTicks(text)) {
    LocalAnalytics::toUtcTicks(*firstBoot);
  }
  UsageHit::parseLocalTime(text);
  if (const auto date = PictureDate::parse(text)) {
    if (date->format() != text) std::abort();
  }
  eng::Options::parseSize(text);
  eng::Platform::parseSafeArea(text);
  return 0;
}
