// SPDX-License-Identifier: GPL-3.0-or-later
// The easing curves: published values at the start, middle and end, how the two-halved
// curves are made of the simple ones, durations of zero, and their names in scene files.

#include "widgets/tween_type.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/field_reader.h"
#include "widgets/tween_type_field.h"

namespace {

// Checks the easing function against known values and against itself. It takes a curve, the time
// passed, the start value, the total change and the duration, and returns the value at that time.
// One table gives each curve's midpoint, and a second test rebuilds the two-halved curves from the
// simple ones by stepping through neighbouring enum values. The rest covers finished durations,
// vectors, and the names and numbers by which scene files choose a curve. The order of the enum is
// therefore part of what is tested: both the rebuilding and the stored numbers depend on it.
struct Midpoint {
  TweenType type;
  float value;  // at half time of a change from 0 to 1
};

class TweenMidpoint : public ::testing::TestWithParam<Midpoint> {};

// Starts at 3 and changes by 2 over 4, so the ends are 3 and 5. The middle is checked at unit size
// and again scaled: EaseInQuad gives 0.25, and so 3 + 2 * 0.25 = 3.5 at time 2.
TEST_P(TweenMidpoint, StartsAtBEndsAtBPlusCAndPassesThePublishedMiddle) {
  TweenType t = GetParam().type;
  EXPECT_NEAR(ease(t, 0, 3, 2, 4), 3, 1e-5f);
  EXPECT_NEAR(ease(t, 4, 3, 2, 4), 5, 1e-5f);
  EXPECT_NEAR(ease(t, 0.5f, 0, 1, 1), GetParam().value, 1e-4f);
  EXPECT_NEAR(ease(t, 2, 3, 2, 4), 3 + 2 * GetParam().value, 1e-4f);  // scaled by b, c and d
}

// The in and out values of a family add up to 1, as the out curve is the in curve turned around:
// 0.125 and 0.875 for Cubic. Elastic and Back leave the range from 0 to 1 on purpose, so results
// must not be clamped. Test names come from tweenTypeName, which therefore has to give a different
// name for each curve.
INSTANTIATE_TEST_SUITE_P(
    All, TweenMidpoint,
    ::testing::Values(
        Midpoint{TweenType::Linear, 0.5f},
        Midpoint{TweenType::EaseInQuad, 0.25f}, Midpoint{TweenType::EaseOutQuad, 0.75f},
        Midpoint{TweenType::EaseInOutQuad, 0.5f}, Midpoint{TweenType::EaseOutInQuad, 0.5f},
        Midpoint{TweenType::EaseInCubic, 0.125f}, Midpoint{TweenType::EaseOutCubic, 0.875f},
        Midpoint{TweenType::EaseInOutCubic, 0.5f}, Midpoint{TweenType::EaseOutInCubic, 0.5f},
        Midpoint{TweenType::EaseInQuart, 0.0625f}, Midpoint{TweenType::EaseOutQuart, 0.9375f},
        Midpoint{TweenType::EaseInOutQuart, 0.5f}, Midpoint{TweenType::EaseOutInQuart, 0.5f},
        Midpoint{TweenType::EaseInQuint, 0.03125f}, Midpoint{TweenType::EaseOutQuint, 0.96875f},
        Midpoint{TweenType::EaseInOutQuint, 0.5f}, Midpoint{TweenType::EaseOutInQuint, 0.5f},
        Midpoint{TweenType::EaseInSine, 0.2928932f}, Midpoint{TweenType::EaseOutSine, 0.7071068f},
        Midpoint{TweenType::EaseInOutSine, 0.5f}, Midpoint{TweenType::EaseOutInSine, 0.5f},
        Midpoint{TweenType::EaseInExpo, 0.03125f}, Midpoint{TweenType::EaseOutExpo, 0.96875f},
        Midpoint{TweenType::EaseInOutExpo, 0.5f}, Midpoint{TweenType::EaseOutInExpo, 0.5f},
        Midpoint{TweenType::EaseInCirc, 0.1339746f}, Midpoint{TweenType::EaseOutCirc, 0.8660254f},
        Midpoint{TweenType::EaseInOutCirc, 0.5f}, Midpoint{TweenType::EaseOutInCirc, 0.5f},
        Midpoint{TweenType::EaseInElastic, -0.015625f}, Midpoint{TweenType::EaseOutElastic, 1.015625f},
        Midpoint{TweenType::EaseInOutElastic, 0.5f}, Midpoint{TweenType::EaseOutInElastic, 0.5f},
        Midpoint{TweenType::EaseInBack, -0.0876975f}, Midpoint{TweenType::EaseOutBack, 1.0876975f},
        Midpoint{TweenType::EaseInOutBack, 0.5f}, Midpoint{TweenType::EaseOutInBack, 0.5f},
        Midpoint{TweenType::EaseInBounce, 0.234375f}, Midpoint{TweenType::EaseOutBounce, 0.765625f},
        Midpoint{TweenType::EaseInOutBounce, 0.5f}, Midpoint{TweenType::EaseOutInBounce, 0.5f}),
    [](const auto& info) { return std::string(tweenTypeName(info.param.type)); });

// Walks the enum by number, which needs values without gaps from 0. Each name must lead back to
// its own curve, so a missing or doubled name fails at its index.
TEST(Tween, EveryCurveIsListed) {
  for (int i = 0; i < kTweenTypeCount; ++i) {
    auto type = static_cast<TweenType>(i);
    EXPECT_EQ(tweenTypeFromName(tweenTypeName(type)), type) << i;
  }
  EXPECT_EQ(tweenTypeName(TweenType::EaseOutInBounce), "EaseOutInBounce");
  // Scene files may hold the number instead of the name, so a curve inserted earlier in the enum
  // would change what stored numbers mean. One linear curve and ten families of four fill 0 to 40.
  EXPECT_EQ(static_cast<int>(TweenType::EaseOutInBounce), 40);
  EXPECT_FALSE(tweenTypeFromName("EaseSideways"));
}

struct Family {
  TweenType in;
  bool plainInOut;  // Elastic and Back use their own in-out constants
};

class TweenHalves : public ::testing::TestWithParam<Family> {};

// The in-out curve runs the in curve, then the out curve, each over half the time and half
// the change; the out-in curve the other way round.
TEST_P(TweenHalves, TwoHalvedCurvesAreMadeOfTheSimpleOnes) {
  TweenType in = GetParam().in;
  // Each family is laid out as in, out, in-out, out-in; EaseInQuad is 1, so its out-in curve is 4.
  auto out = static_cast<TweenType>(static_cast<int>(in) + 1);
  auto inOut = static_cast<TweenType>(static_cast<int>(in) + 2);
  auto outIn = static_cast<TweenType>(static_cast<int>(in) + 3);
  // All below 0.5, so that x falls in the first half and 0.5 + x in the second.
  for (float x : {0.1f, 0.3f, 0.45f}) {
    // For Quad at x = 0.3 the out curve at 0.6 gives 0.84, and half the change makes it 0.42.
    EXPECT_NEAR(ease(outIn, x, 0, 1, 1), ease(out, 2 * x, 0, 0.5f, 1), 1e-5f) << x;
    // The second half starts from 0.5: for Quad at x = 0.3 that is 0.5 + 0.36 / 2 = 0.68.
    EXPECT_NEAR(ease(outIn, 0.5f + x, 0, 1, 1), ease(in, 2 * x, 0.5f, 0.5f, 1), 1e-5f) << x;
    // Elastic and Back stop here, after their out-in curve has been checked; that one is still
    // made of the plain halves.
    if (!GetParam().plainInOut) continue;
    EXPECT_NEAR(ease(inOut, x, 0, 1, 1), ease(in, 2 * x, 0, 0.5f, 1), 1e-5f) << x;
    EXPECT_NEAR(ease(inOut, 0.5f + x, 0, 1, 1), ease(out, 2 * x, 0.5f, 0.5f, 1), 1e-5f) << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Families, TweenHalves,
                         ::testing::Values(Family{TweenType::EaseInQuad, true}, Family{TweenType::EaseInCubic, true},
                                           Family{TweenType::EaseInQuart, true}, Family{TweenType::EaseInQuint, true},
                                           Family{TweenType::EaseInSine, true}, Family{TweenType::EaseInExpo, true},
                                           Family{TweenType::EaseInCirc, true}, Family{TweenType::EaseInElastic, false},
                                           Family{TweenType::EaseInBack, false}, Family{TweenType::EaseInBounce, true}),
                         [](const auto& info) { return std::string(tweenTypeName(info.param.in)); });

TEST(Tween, InOutElasticAndBackKeepTheirOwnShape) {
  // Published quarter-time values of the wider elastic period and the stronger overshoot.
  EXPECT_NEAR(ease(TweenType::EaseInOutElastic, 0.25f, 0, 1, 1), 0.0119694f, 1e-5f);
  // Halving the plain in curve would give -0.0876975 / 2, about -0.044, so this value tells the
  // stronger overshoot from the ordinary one.
  EXPECT_NEAR(ease(TweenType::EaseInOutBack, 0.25f, 0, 1, 1), -0.0996818f, 1e-5f);
}

// Time is 0 here, yet the result must be the end value 2 + 3 = 5. The duration has to be looked at
// before any division by it and before any shortcut that returns the start value at time 0.
TEST(Tween, ZeroOrNegativeDurationHasEnded) {
  for (float d : {0.0f, -1.0f}) {
    EXPECT_FLOAT_EQ(ease(TweenType::EaseOutQuad, 0, 2, 3, d), 5);
    EXPECT_FLOAT_EQ(ease(TweenType::EaseInExpo, 0, 2, 3, d), 5);
  }
}

// Each component has its own start and change, including a falling one: x is 1 + 4 * 0.25 = 2 and
// y is 10 - 8 * 0.25 = 8. The Linear case is a quarter of the way, so z is 1 + 6 / 4 = 2.5.
TEST(Tween, VectorsEaseComponentByComponent) {
  eng::Vec2 v = ease(TweenType::EaseInQuad, 0.5f, eng::Vec2{1, 10}, eng::Vec2{4, -8}, 1);
  EXPECT_FLOAT_EQ(v.x, 2);
  EXPECT_FLOAT_EQ(v.y, 8);
  eng::Vec3 w = ease(TweenType::Linear, 1, eng::Vec3{0, 0, 1}, eng::Vec3{2, 4, 6}, 4);
  EXPECT_EQ(w, (eng::Vec3{0.5f, 1, 2.5f}));
}

struct FieldCase {
  // JSON text that is parsed in the test, so a name needs its own quotes inside the raw string.
  const char* json;
  bool ok;
  // Not looked at when ok is false.
  TweenType type;
};

class TweenField : public ::testing::TestWithParam<FieldCase> {};

// The variable starts as Linear, which no accepted case expects, so a read that reports success
// without storing anything is caught. A refused value must also mark the reader as failed, not
// just return false.
TEST_P(TweenField, ReadsNamesAndNumbers) {
  eng::FieldReader reader(nullptr, "scene.json");
  TweenType t = TweenType::Linear;
  EXPECT_EQ(eng::FieldCodec<TweenType>::read(nlohmann::json::parse(GetParam().json), t, reader), GetParam().ok);
  if (GetParam().ok) EXPECT_EQ(t, GetParam().type);
  else EXPECT_TRUE(reader.failed());
}

// 40 is the last curve, so 41 and -1 are the first numbers outside on each side. Names must match
// in upper and lower case, and 1.5 must be refused rather than cut down to 1.
INSTANTIATE_TEST_SUITE_P(Values, TweenField,
                         ::testing::Values(FieldCase{R"("EaseOutBack")", true, TweenType::EaseOutBack},
                                           FieldCase{"2", true, TweenType::EaseOutQuad},
                                           FieldCase{"40", true, TweenType::EaseOutInBounce},
                                           FieldCase{"41", false, {}}, FieldCase{"-1", false, {}},
                                           FieldCase{R"("easeoutback")", false, {}}, FieldCase{"1.5", false, {}}));

}  // namespace
