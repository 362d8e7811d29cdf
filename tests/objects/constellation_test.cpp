// SPDX-License-Identifier: GPL-3.0-or-later
// The constellation's stars: twinkle on a touch, tumble on a rocket hit, sound by star size,
// driven by a headless engine at its fixed frame time.

#include <gtest/gtest.h>

#include <string_view>

#include "engine/physics/colliders.h"
#include "engine/scene/scene_loader.h"
#include "objects/constellation.h"
#include "tests/engine/headless_engine.h"

namespace {

using nlohmann::json;

// The collider's radius of 60 reaches well past the 40 unit picture. The extra braces around the
// component matter: they make "components" an array holding one object rather than the object
// itself.
json star(const char* name, float x) {
  return {{"name", name}, {"pos", {x, 0}}, {"size", {40, 40}},
          {"components", {{{"type", "CircleCollider"}, {"radius", 60}}}}};
}

// Builds a figure of two stars beside an empty layer. setUp moves the figure under that layer,
// which is why it is first found as "Figure" and its star only afterwards as
// "Layer/Figure/StarL1".
class ConstellationStars : public ::testing::Test {
 protected:
  void SetUp() override {
    json stars = {{"name", "Figure"},
                  {"size", {400, 200}},
                  {"components", {{{"type", "Constellation"}}}},
                  {"children", {star("StarL1", -100), star("StarS1", 100)}}};
    ASSERT_TRUE(h.open({{{"name", "Layer"}}, stars}));
    figure = h.find("Figure")->getComponent<Constellation>();
    figure->setUp(&info, h.find("Layer"), {0, 0});
    big = h.find("Layer/Figure/StarL1");
    collider = big->getComponent<eng::CircleCollider>();
  }
  /// Runs about that much game time.
  void seconds(float s) { h.frames(static_cast<int>(s * 60 + 0.5f)); }
  float scale() const { return big->localScale().x; }

  eng::test::HeadlessEngine h;
  ScreenInfo info;
  Constellation* figure = nullptr;
  eng::Node* big = nullptr;
  eng::CircleCollider* collider = nullptr;
};

// The waits round to 6, 4, 51 and 51 frames, so the scale is read after 6, 10, 61 and 112 frames:
// rising, at its peak of 3, back at 2, and at rest.
TEST_F(ConstellationStars, TouchSwellsQuicklyShrinksSlowlyAndEnds) {
  figure->touch(collider);
  seconds(0.1f);
  EXPECT_GT(scale(), 2.0f);
  EXPECT_LT(scale(), 2.5f);
  seconds(0.07f);  // just past the peak
  EXPECT_NEAR(scale(), 3.0f, 0.05f);
  seconds(0.85f);  // halfway down
  EXPECT_NEAR(scale(), 2.0f, 0.05f);
  seconds(0.85f);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  EXPECT_TRUE(figure->animations.empty());
}

TEST_F(ConstellationStars, SecondTouchRestartsTheSameTwinkle) {
  figure->touch(collider);
  seconds(1.0f);
  figure->touch(collider);
  ASSERT_EQ(figure->animations.size(), 1u);
  // Read before another frame runs, so the restarted clock is exactly 0.
  EXPECT_EQ(figure->animations[0].clock, 0.0f);
  seconds(1.0f);  // the first twinkle would have ended by now
  EXPECT_EQ(figure->animations.size(), 1u);
  EXPECT_GT(scale(), 1.5f);
}

TEST_F(ConstellationStars, HitTumblesWholeTurnsAndComesToRestUnturned) {
  figure->hitByRocket(collider, {0, 0}, 0);
  ASSERT_EQ(figure->animations.size(), 1u);
  const eng::Vec3 turn = figure->animations[0].tumbleTurns;
  // Whole turns on each axis let the star end the tumble facing as it began.
  for (float t : {turn.x, turn.y, turn.z}) EXPECT_TRUE(t == 0 || t == 360 || t == 720) << t;
  seconds(1.0f);
  EXPECT_NEAR(scale(), 3.0f, 0.01f);
  seconds(1.05f);
  EXPECT_TRUE(figure->animations.empty());
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  const eng::Quat q = big->localRotation();
  // One full turn about an axis gives w = cos(180°) = -1, which looks the same but fails here, so
  // the rotation must really be put back to none.
  EXPECT_FLOAT_EQ(q.w, 1.0f);
}

TEST_F(ConstellationStars, HitOnATwinklingStarAddsATumbleAndARepeatHitRestartsIt) {
  figure->touch(collider);
  figure->hitByRocket(collider, {0, 0}, 0);
  ASSERT_EQ(figure->animations.size(), 2u);
  seconds(0.5f);
  // Index 0 is the twinkle and 1 the tumble. The turns are copied before the second hit so that
  // they can be compared after it.
  const eng::Vec3 turn = figure->animations[1].tumbleTurns;
  figure->hitByRocket(collider, {0, 0}, 0);
  ASSERT_EQ(figure->animations.size(), 2u);
  EXPECT_EQ(figure->animations[1].clock, 0.0f);
  EXPECT_EQ(figure->animations[1].tumbleTurns, turn) << "a restarted tumble keeps its turns";
}

TEST_F(ConstellationStars, PausedStarsHoldStill) {
  figure->touch(collider);
  // After 6 frames the star is still swelling, so a pause that let the animation run on would show
  // in the scale.
  seconds(0.1f);
  const float held = scale();
  figure->setRunning(false);
  seconds(1.0f);
  EXPECT_EQ(scale(), held);
  figure->setRunning(true);
  // 120 frames more are enough for the rest of a twinkle, which is over within 112.
  seconds(2.0f);
  EXPECT_TRUE(figure->animations.empty());
}

TEST_F(ConstellationStars, OtherStarsAndNoColliderAreLeftAlone) {
  figure->touch(nullptr);
  figure->hitByRocket(nullptr, {0, 0}, 0);
  EXPECT_TRUE(figure->animations.empty());
  figure->touch(collider);
  seconds(0.5f);
  EXPECT_EQ(h.find("Layer/Figure/StarS1")->localScale().x, 1.0f);
}

// L, M and S give 0, 1 and 2, and what follows the fifth letter is ignored. A shorter name,
// another case or another prefix gives -1.
TEST(ConstellationSound, ChosenByTheFirstFiveLettersOfTheStarsName) {
  struct Case {
    std::string_view name;
    int sound;
  };
  const Case cases[] = {
      {"StarL1", 0}, {"StarLarge", 0}, {"StarL", 0}, {"StarM12", 1}, {"StarS3", 2},
      {"Star", -1},  {"", -1},         {"starL1", -1}, {"StarX1", -1}, {"Line_StarL1_StarS1", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(Constellation::soundIndexOf(c.name), c.sound) << c.name;
}

}  // namespace
