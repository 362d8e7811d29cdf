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

TEST(CarouselPath, EvaluatesTheArcAndClampsTheRate) {
  struct Case {
    float fromRadius, toRadius, degS, degE, ySqueeze, rate;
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
    CarouselPath path({10, 20}, c.fromRadius, c.toRadius, c.degS, c.degE, 1, c.ySqueeze);
    expectNear(path.Evaluate(c.rate), c.expected);
    expectNear(path.point, c.expected);
  }
}

TEST(CarouselPath, PlacesWrapRound) {
  const int expected[] = {0, 1, 2, 0, 1, 2, 0, 1, 2};
  for (int pos = -3; pos <= 5; ++pos) EXPECT_EQ(RocketCarousel::wrapPlace(pos), expected[pos + 3]) << pos;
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
                         {"rockets", {"carousel/r0", "carousel/r1", "carousel/r2"}},
                         {"placeScales", {{1, 1, 1}, {0.5, 0.5, 1}, {0.5, 0.5, 1}}},
                         {"stepTime", kActionSec},
                         {"queuedSpeedUp", kSpeedUp}}}},
        {"children", {place("r0", kFront), place("r1", kLeft), place("r2", kRight)}}}}}};
    ASSERT_TRUE(game.open("carousel"));
    carousel = game.rt().scenes.findComponent<RocketCarousel>();
    ASSERT_NE(carousel, nullptr);
    carousel->Init(nullptr);
  }

  /// Frames until the step queue holds `left` entries.
  int framesUntilQueue(size_t left) {
    int n = 0;
    while (carousel->queuedSteps.size() > left && n < 1000) {
      game.frames(1);
      ++n;
    }
    return n;
  }

  static constexpr eng::Vec2 kFront{0, -100}, kLeft{-200, 50}, kRight{200, 50};
  HeadlessGame game;
  RocketCarousel* carousel = nullptr;
};

TEST_F(Carousel, PathsEndOnTheNextPlaces) {
  expectNear(carousel->leftStepPaths[0].Evaluate(1), kLeft);
  expectNear(carousel->leftStepPaths[1].Evaluate(1), kRight);
  expectNear(carousel->leftStepPaths[2].Evaluate(1), kFront);
  expectNear(carousel->rightStepPaths[0].Evaluate(1), kRight);
  expectNear(carousel->rightStepPaths[1].Evaluate(1), kFront);
  expectNear(carousel->rightStepPaths[2].Evaluate(1), kLeft);
  for (int i = 0; i < 3; ++i) {
    expectNear(carousel->leftStepPaths[i].Evaluate(0), carousel->placePositions[i]);
    expectNear(carousel->rightStepPaths[i].Evaluate(0), carousel->placePositions[i]);
  }
}

TEST_F(Carousel, QueuedStepsRunFasterWhileOthersWait) {
  const int normal = static_cast<int>(std::ceil(kActionSec * 60 - 1e-3));
  const int fast = static_cast<int>(std::ceil(kActionSec / kSpeedUp * 60 - 1e-3));
  carousel->roll(true);
  carousel->roll(true);
  carousel->roll(true);
  EXPECT_NEAR(framesUntilQueue(2), fast, 1);
  EXPECT_EQ(carousel->front, 2);
  EXPECT_EQ(carousel->chosenType(), 99);
  EXPECT_TRUE(carousel->isCustomChosen());
  EXPECT_NEAR(framesUntilQueue(1), fast, 1);
  EXPECT_EQ(carousel->front, 1);
  EXPECT_NEAR(framesUntilQueue(0), normal, 1);
  EXPECT_EQ(carousel->front, 0);
  // Back where it began: every rocket on its own start place and scale.
  expectNear(carousel->rockets[0]->anchoredPosition(), kFront);
  expectNear(carousel->rockets[1]->anchoredPosition(), kLeft);
  EXPECT_NEAR(carousel->rockets[2]->localScale().x, 0.5f, 1e-4f);
}

TEST_F(Carousel, ARequestDuringAStepSpeedsUpTheRestOfIt) {
  const int normal = static_cast<int>(std::ceil(kActionSec * 60 - 1e-3));
  carousel->roll(false);
  game.frames(normal / 2);
  carousel->roll(false);
  int rest = framesUntilQueue(1);
  EXPECT_LT(rest, normal - normal / 2 - 2);
  EXPECT_EQ(carousel->front, 1);  // a right step brings the left rocket to the front
  EXPECT_EQ(carousel->chosenType(), 1);
}

TEST_F(Carousel, APressTurnsAtMostOneStepAndOnlySideways) {
  carousel->MDown({300, 300});
  carousel->MDrag({300, 380});  // straight up: still armed
  EXPECT_TRUE(carousel->queuedSteps.empty());
  EXPECT_TRUE(carousel->pressed);
  carousel->MDrag({299, 380});  // a sideways wobble keeps it armed, a swipe turns
  carousel->MDrag({100, 380});
  ASSERT_EQ(carousel->queuedSteps.size(), 1u);
  EXPECT_TRUE(carousel->queuedSteps.front());  // finger to the left: a left step
  EXPECT_FALSE(carousel->pressed);
}

}  // namespace
