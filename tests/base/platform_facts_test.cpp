// SPDX-License-Identifier: GPL-3.0-or-later
// The device facts the banner and layouts depend on.

#include "base/platform_facts.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformFacts, TabletsAreLargePhoneScreensOnly) {
  struct Case { bool phone; int w, h; float scale; bool tablet; };
  for (const Case& c : {Case{true, 1536, 2048, 2, true},     // 768 x 1024 dp
                        Case{true, 1080, 1920, 3, false},    // 360 x 640 dp: a phone
                        Case{true, 960, 1280, 2, true},      // exactly 480 x 640 dp
                        Case{true, 958, 1280, 2, false},     // just under
                        Case{false, 1536, 2048, 2, false},   // desktops are never tablets
                        Case{true, 1536, 2048, 0, false}}) { // no density reported
    EXPECT_EQ(PlatformFacts::isTabletScreen(c.phone, c.w, c.h, c.scale), c.tablet)
        << c.w << "x" << c.h << " @" << c.scale;
  }
}

}  // namespace
