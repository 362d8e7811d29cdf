// SPDX-License-Identifier: GPL-3.0-or-later
// The device facts worked out from the settings.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/platform.h"

namespace eng {
namespace {

TEST(Platform, SafeAreaAndDensity) {
  // The third number is the top inset and the fourth the bottom.
  auto area = Platform::parseSafeArea("0,0,88,34");
  ASSERT_TRUE(area);
  EXPECT_EQ(area->top, 88);
  EXPECT_EQ(area->bottom, 34);
  // A wrong count, a negative, a non-number or trailing text must give no area at all, not a
  // partly filled one.
  for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "1,2,-3,4", "a,b,c,d", "1,2,3,4x"}) {
    EXPECT_FALSE(Platform::parseSafeArea(bad)) << bad;
  }
  EXPECT_FLOAT_EQ(Platform::densityForScreenHeight(1334), 2.0f);
  // A height of zero must still give a usable density.
  EXPECT_FLOAT_EQ(Platform::densityForScreenHeight(0), 2.0f);
}

TEST(Platform, OnlyWebPagesAreOpened) {
  // Refusal shows as a false return, here for file, store and script schemes.
  EXPECT_FALSE(Platform::openUrl("file:///etc/passwd"));
  EXPECT_FALSE(Platform::openUrl("market://details?id=x"));
  EXPECT_FALSE(Platform::openUrl("javascript:alert(1)"));
}

}  // namespace
}  // namespace eng
