// SPDX-License-Identifier: GPL-3.0-or-later
// The flight's arithmetic with numbers: where the rocket may drift and what scrolls instead,
// coasting, the black hole's damping and pull, the zoom range and the pan limit.

#include <gtest/gtest.h>

#include "game/flight_motion.h"

namespace {

// A body of 750 x 1030: half sizes 375 and 515; the free band is ±18.75 across, ±25.75 up.
constexpr eng::Vec2 kHalf{375, 515};

struct BandCase {
  const char* name;
  eng::Vec2 start, move;
  eng::Vec2 rocket, scroll;
};

class RocketMoveTest : public testing::TestWithParam<BandCase> {};

TEST_P(RocketMoveTest, KeepsTheRocketInItsBandAndScrollsTheRest) {
  const BandCase& c = GetParam();
  flight::BandMove m = flight::rocketMove(c.start, c.move, kHalf);
  EXPECT_NEAR(m.rocketPos.x, c.rocket.x, 1e-3f);
  EXPECT_NEAR(m.rocketPos.y, c.rocket.y, 1e-3f);
  EXPECT_NEAR(m.scroll.x, c.scroll.x, 1e-3f);
  EXPECT_NEAR(m.scroll.y, c.scroll.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RocketMoveTest,
    testing::Values(
        BandCase{"InsideTheBandNothingScrolls", {0, 0}, {10, -20}, {10, -20}, {0, 0}},
        // 37.5 right of the centre is 0.1 of the half width: 0.05 beyond the band, measured in
        // half heights (0.05 x 515), so sideways scrolling runs at the height-to-width ratio.
        BandCase{"RightEdgeScrollsByHalfHeights", {0, 0}, {37.5f, 0}, {18.75f, 0}, {25.75f, 0}},
        BandCase{"LeftEdgeFromTheBandEdge", {-18.75f, 0}, {-37.5f, 0}, {-18.75f, 0}, {-51.5f, 0}},
        BandCase{"Up", {0, 25.75f}, {0, 51.5f}, {0, 25.75f}, {0, 51.5f}},
        BandCase{"Down", {0, 0}, {0, -77.25f}, {0, -25.75f}, {0, -51.5f}},
        BandCase{"ExactlyOnTheBandEdgeScrollsNothing", {0, 0}, {18.75f, 0}, {18.75f, 0}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoastTest, LosesFivePercentAFrameThenStops) {
  eng::Vec2 m{10, 0};
  int frames = 0;
  while (m.length() > 0 && frames < 1000) {
    eng::Vec2 next = flight::coast(m);
    if (next.length() > 0) {
      EXPECT_NEAR(next.length(), m.length() * 0.95f, 1e-4f);
    }
    m = next;
    ++frames;
  }
  // 10 x 0.95^n first falls to 0.1 or below at n = 90; that frame still keeps 95 %, the next stops.
  EXPECT_EQ(frames, 91);
  EXPECT_EQ(flight::coast({0.1f, 0}), (eng::Vec2{0, 0}));
}

struct PullCase {
  const char* name;
  eng::Vec2 move;       // own movement this frame
  float distance;       // hole straight above the rocket at this distance
  eng::Vec2 ownAfter;   // own movement after damping
  float pullLength;     // pull this frame, with top speed 600 and dt 0.5
};

class BlackHoleTest : public testing::TestWithParam<PullCase> {};

TEST_P(BlackHoleTest, DampsByNearnessAndAngleAndPulls) {
  const PullCase& c = GetParam();
  flight::BlackHoleEffect e = flight::blackHolePull({100, 100}, {100, 100 + c.distance}, c.move, 1500, 600, 0.5f);
  EXPECT_NEAR(e.ownMove.x, c.ownAfter.x, 1e-3f);
  EXPECT_NEAR(e.ownMove.y, c.ownAfter.y, 1e-3f);
  EXPECT_NEAR(e.pull.length(), c.pullLength, 1e-3f);
  if (c.pullLength > 0) {
    EXPECT_GT(e.pull.y, 0);  // towards the hole
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlackHoleTest,
    testing::Values(
        // 300 away: strength 0.8; moving straight away loses 80 %, pull 0.19 x 600 x 0.8 x 0.5.
        PullCase{"StraightAwayNear", {0, -10}, 300, {0, -2}, 45.6f},
        PullCase{"StraightAtItLosesNothing", {0, 10}, 300, {0, 10}, 45.6f},
        // sideways is 90 degrees: half the strength
        PullCase{"Sideways", {10, 0}, 750, {7.5f, 0}, 28.5f},
        PullCase{"AtTheRangeNoEffect", {0, -10}, 1500, {0, -10}, 0},
        PullCase{"BeyondTheRange", {0, -10}, 4000, {0, -10}, 0},
        PullCase{"StandingStill", {0, 0}, 300, {0, 0}, 45.6f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BlackHoleTest, OnTheHoleItselfThereIsNoDirection) {
  flight::BlackHoleEffect e = flight::blackHolePull({5, 5}, {5, 5}, {3, 4}, 1500, 600, 0.5f);
  EXPECT_EQ(e.pull, (eng::Vec2{0, 0}));
  EXPECT_EQ(e.ownMove, (eng::Vec2{3, 4}));
}

TEST(ZoomTest, StaysBetweenOneAndThreeHoweverLongItIsHeld) {
  float zoom = 1;
  for (int i = 0; i < 600; ++i) zoom = flight::stepZoom(zoom, true, 1.2f, 1 / 60.0f);
  EXPECT_FLOAT_EQ(zoom, 3);
  for (int i = 0; i < 600; ++i) zoom = flight::stepZoom(zoom, true, -1.2f, 1 / 60.0f);
  EXPECT_FLOAT_EQ(zoom, 1);
  EXPECT_FLOAT_EQ(flight::stepZoom(2, false, 1.2f, 1), 2);  // released: no change
  EXPECT_FLOAT_EQ(flight::stepZoom(0.2f, false, 0, 0), 1);  // a pinch below 1 is held at 1
}

TEST(PanLimitTest, KeepsTheBackgroundOverTheBody) {
  // 4000 wide at scale 1: the view may pan 2000 - 375 across and 2000 - 515 up.
  eng::Vec2 p = flight::panLimit({5000, -5000}, 4000, 1, kHalf);
  EXPECT_FLOAT_EQ(p.x, 1625);
  EXPECT_FLOAT_EQ(p.y, -1485);
  eng::Vec2 zoomed = flight::panLimit({8000, 0}, 4000, 3, kHalf);
  EXPECT_FLOAT_EQ(zoomed.x, 6000 - 375);
  // a background narrower than the body leaves no room at all
  EXPECT_EQ(flight::panLimit({30, -30}, 500, 1, kHalf), (eng::Vec2{0, 0}));
}

TEST(HeadingTest, NoseFollowsTheFinger) {
  EXPECT_FLOAT_EQ(flight::headingFor({0, 1}), 0);     // up
  EXPECT_FLOAT_EQ(flight::headingFor({1, 0}), -90);   // right
  EXPECT_FLOAT_EQ(flight::headingFor({-1, 0}), 90);   // left
  EXPECT_FLOAT_EQ(flight::headingFor({0, 0}), -90);   // centre: atan2(0, 0) = 0
}

}  // namespace
