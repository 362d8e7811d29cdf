// SPDX-License-Identifier: GPL-3.0-or-later
// Gradients whose box coordinates are bare fractions are found; percentages and pictures in
// their own units pass.

#include <gtest/gtest.h>

#include "app/svg_gradient_rule.h"

namespace {

// flat is true when the rule is expected to report the svg text.
struct GradientCase {
  const char* svg;
  bool flat;
};

class SvgGradientRuleTest : public testing::TestWithParam<GradientCase> {};

TEST_P(SvgGradientRuleTest, FindsBareFractions) {
  // A non-empty result means a gradient was found, so only its presence is compared, not its
  // wording.
  EXPECT_EQ(!flatDrawnGradient(GetParam().svg).empty(), GetParam().flat) << GetParam().svg;
}

// The first two cases give bare fractions as box coordinates. The others must pass: percentages,
// userSpaceOnUse, a stop whose offset is no box coordinate, and a rect whose x and y belong to no
// gradient.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgGradientRuleTest,
    testing::Values(GradientCase{R"(<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">)", true},
                    GradientCase{R"(<radialGradient id="h" cx="0.5" cy="0.5" r="0.5">)", true},
                    GradientCase{R"(<linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">)", false},
                    GradientCase{R"(<radialGradient id="s" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1">)",
                                 false},
                    GradientCase{R"(<linearGradient id="g"><stop offset="0.5"/></linearGradient>)", false},
                    GradientCase{R"(<svg><rect x="0" y="1"/></svg>)", false}));

}  // namespace
