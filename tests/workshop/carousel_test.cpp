// SPDX-License-Identifier: GPL-3.0-or-later
// The rocket carousel: its arc paths, the place wrapping, and the step queue's speeds.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/app/headless_game.h"
#include "workshop/carousel_path.h"
#include "workshop/rocket_carousel.h"

namespace {

using game::test::HeadlessGame;
using json = nlohmann::json;

void expectNear(eng::Vec2 a, eng::Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 0.01f);
  EXPECT_NEAR(a.y, b.y, 0.01f);
}

TEST(CurveLine, EvaluatesTheArcAndClampsTheRate) {
  struct Case {
    float rs, re, degS, degE, py, rate;
    eng::Vec2 expected;
  };
  // Centre (10, 20) throughout.
  const Case cases[] = {
      {100, 100, 270, 180, 1, 0, {10, -80}},                 // start: straight below
      {100, 100, 270, 180, 1, 1, {-90, 20}},                 // end: to the left
      {100, 200, 270, 180, 1, 0.5f, {10 - 106.066f, 20 - 106.066f}},  // radius and angle halfway
      {100, 100, 180, 0, 0.666f, 0.5f, {10, 20 + 66.6f}},   // the arc behind, squeezed
      {100, 100, 270, 180, 1, -2, {10, -80}},                // rate below 0 counts as 0
      {100, 100, 270, 180, 1, 3, {-90, 20}},                 // above 1 as 1
  };
  for (const Case& c : cases) {
    CarouselPath path({10, 20}, c.rs, c.re, c.degS, c.degE, 1, c.py);
    expectNear(path.Evaluate(c.rate), c.expected);
    expectNear(path.ret, c.expected);
  }
}

TEST(CurveLine, GetRocketNoWrapsPlaces) {
  const int expected[] = {0, 1, 2, 0, 1, 2, 0, 1, 2};
  for (int pos = -3; pos <= 5; ++pos) EXPECT_EQ(RocketCarousel::getRocketNo(pos), expected[pos + 3]) << pos;
}

// A carousel of three bare places, as the choice scene lays them out.
class Carousel : public ::testing::Test {
 protected:
  static constexpr float kActionSec = 0.5f;
  static constexpr float kSpeedUp = 2.0f;

  void SetUp() override {
    auto place = [](const char* name, eng::Vec2 p) {
      return json{{"name", name}, {"pos", {p.x, p.y}}, {"size", {100, 100}}};
    };
    game.scenes["carousel"] = {{"nodes", {{
        {"name", "carousel"},
        {"components", {{{"type", "RocketCarousel"},
                         {"rocketsFLR", {"carousel/r0", "carousel/r1", "carousel/r2"}},
                         {"scale", {{1, 1, 1}, {0.5, 0.5, 1}, {0.5, 0.5, 1}}},
                         {"actionSec", kActionSec},
                         {"speedUpPer", kSpeedUp}}}},
        {"children", {place("r0", kFront), place("r1", kLeft), place("r2", kRight)}}}}}};
    ASSERT_TRUE(game.open("carousel"));
    ctrl = game.rt().scenes.findComponent<RocketCarousel>();
    ASSERT_NE(ctrl, nullptr);
    ctrl->Init(nullptr);
  }

  /// Frames until the step queue holds `left` entries.
  int framesUntilQueue(size_t left) {
    int n = 0;
    while (ctrl->lst.size() > left && n < 1000) {
      game.frames(1);
      ++n;
    }
    return n;
  }

  static constexpr eng::Vec2 kFront{0, -100}, kLeft{-200, 50}, kRight{200, 50};
  HeadlessGame game;
  RocketCarousel* ctrl = nullptr;
};

TEST_F(Carousel, PathsEndOnTheNextPlaces) {
  expectNear(ctrl->curve[0].Evaluate(1), kLeft);
  expectNear(ctrl->curve[1].Evaluate(1), kRight);
  expectNear(ctrl->curve[2].Evaluate(1), kFront);
  expectNear(ctrl->curveR[0].Evaluate(1), kRight);
  expectNear(ctrl->curveR[1].Evaluate(1), kFront);
  expectNear(ctrl->curveR[2].Evaluate(1), kLeft);
  for (int i = 0; i < 3; ++i) {
    expectNear(ctrl->curve[i].Evaluate(0), ctrl->basePos[i]);
    expectNear(ctrl->curveR[i].Evaluate(0), ctrl->basePos[i]);
  }
}

TEST_F(Carousel, QueuedStepsRunFasterWhileOthersWait) {
  const int normal = static_cast<int>(std::ceil(kActionSec * 60 - 1e-3));
  const int fast = static_cast<int>(std::ceil(kActionSec / kSpeedUp * 60 - 1e-3));
  ctrl->roll(true);
  ctrl->roll(true);
  ctrl->roll(true);
  EXPECT_NEAR(framesUntilQueue(2), fast, 1);
  EXPECT_EQ(ctrl->select, 2);
  EXPECT_EQ(ctrl->getSelect(), 99);
  EXPECT_TRUE(ctrl->isSelectCustom());
  EXPECT_NEAR(framesUntilQueue(1), fast, 1);
  EXPECT_EQ(ctrl->select, 1);
  EXPECT_NEAR(framesUntilQueue(0), normal, 1);
  EXPECT_EQ(ctrl->select, 0);
  // Back where it began: every rocket on its own start place and scale.
  expectNear(ctrl->rocketsFLR[0]->anchoredPosition(), kFront);
  expectNear(ctrl->rocketsFLR[1]->anchoredPosition(), kLeft);
  EXPECT_NEAR(ctrl->rocketsFLR[2]->localScale().x, 0.5f, 1e-4f);
}

TEST_F(Carousel, ARequestDuringAStepSpeedsUpTheRestOfIt) {
  const int normal = static_cast<int>(std::ceil(kActionSec * 60 - 1e-3));
  ctrl->roll(false);
  game.frames(normal / 2);
  ctrl->roll(false);
  int rest = framesUntilQueue(1);
  EXPECT_LT(rest, normal - normal / 2 - 2);
  EXPECT_EQ(ctrl->select, 1);  // a right step brings the left rocket to the front
  EXPECT_EQ(ctrl->getSelect(), 1);
}

TEST_F(Carousel, APressTurnsAtMostOneStepAndOnlySideways) {
  ctrl->MDown({300, 300});
  ctrl->MDrag({300, 380});  // straight up: still armed
  EXPECT_TRUE(ctrl->lst.empty());
  EXPECT_TRUE(ctrl->isTouch);
  ctrl->MDrag({299, 380});  // the least sideways movement turns
  ctrl->MDrag({100, 380});
  ASSERT_EQ(ctrl->lst.size(), 1u);
  EXPECT_TRUE(ctrl->lst.front());  // finger to the left: a left step
  EXPECT_FALSE(ctrl->isTouch);
}

}  // namespace
