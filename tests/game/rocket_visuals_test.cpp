// SPDX-License-Identifier: GPL-3.0-or-later
// The rocket's flames, burn, wing flutter and the star background, stepped with fixed 1/60 s
// frames in a small headless scene on the game's own art.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/runtime/engine.h"
#include "engine/scene/scene_loader.h"
#include "rocket/rocket_burn.h"
#include "rocket/rocket_flames.h"
#include "game/star_background.h"
#include "rocket/wing_flutter.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"

namespace {

// Steps the flame, burn, wing and star components through a real engine and compares what they
// leave on the scene's nodes with numbers worked out by hand. The rocket tests alternate frames
// with component calls, since the flames are driven by one call per frame while the burn and the
// wings advance by themselves once frames run. The star tests call slide directly, so their
// offsets depend on the moves and not on time. Spans in seconds become frame counts through this
// constant, which has to match the engine's own fixed step.
constexpr float kFrame = 1.0f / 60.0f;

// Rounds rather than truncates, because the division can land just under a whole number: 0.4 s
// must give 24 frames, not 23.
int framesFor(float seconds) { return static_cast<int>(std::lround(seconds / kFrame)); }

// Components reach their targets by full path, so renaming or moving a node means changing the
// matching path too. The parallax ratios pair with the layers by position: far 0.25, mid 0.5, near
// 1. Each wing's pivot is on its inner edge, so it turns about the side facing the rocket.
constexpr const char* kSceneJson = R"({"nodes": [{"name": "Canvas", "size": [750, 1334], "children": [
  {"name": "rocket", "size": [240, 360],
   "components": [
     {"type": "RocketFlames", "flames": ["Canvas/rocket/fire1", "Canvas/rocket/fire2"]},
     {"type": "RocketBurn", "fireImages": ["Canvas/rocket/burn1", "Canvas/rocket/burn2"]},
     {"type": "WingFlutter", "leftWing": "Canvas/rocket/wingL", "rightWing": "Canvas/rocket/wingR"}],
   "children": [
     {"name": "fire1", "pos": [-20, -120], "size": [40, 70]},
     {"name": "fire2", "pos": [20, -120], "size": [40, 70]},
     {"name": "body", "size": [168, 278], "components": [{"type": "Image", "sprite": "scenes/rocket"}]},
     {"name": "wingL", "pivot": [1, 0.5], "components": [{"type": "Image"}]},
     {"name": "wingR", "pivot": [0, 0.5], "components": [{"type": "Image"}]},
     {"name": "burn1", "components": [{"type": "Image"}]},
     {"name": "burn2", "components": [{"type": "Image"}]}]},
  {"name": "space", "size": [750, 1334],
   "components": [{"type": "StarBackground", "imageWidth": 1000, "parallax": [0.25, 0.5, 1],
     "layers": ["Canvas/space/far", "Canvas/space/mid", "Canvas/space/near"]}],
   "children": [
     {"name": "far", "components": [{"type": "StarLayer", "sprites": ["space/star_dot"], "uvSize": [2, 3]}]},
     {"name": "mid", "components": [{"type": "StarLayer", "sprites": ["space/star_glow"], "uvSize": [2, 3]}]},
     {"name": "near", "components": [{"type": "StarLayer", "sprites": ["space/star_shine"],
       "uvPosition": [0.25, 0.5], "uvSize": [2, 3]}]}]}]}]})";

class RocketVisuals : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::EngineConfig config = eng::test::headlessConfig(PLOMET_SOURCE_ASSETS, folder_.path());
    ASSERT_TRUE(engine_.start(config));
    // The scene name only labels the result; whatever name is asked for, the same JSON is built.
    // The lambda keeps this, so the fixture must outlive the engine's use of it.
    engine_.runtime().scenes.setBuilder([this](const std::string& name) {
      eng::SceneLoader loader(engine_.resources());
      std::string error;
      auto scene = loader.buildSceneFromJson(name, nlohmann::json::parse(kSceneJson), name, error);
      EXPECT_TRUE(scene) << error;
      return scene;
    });
    ASSERT_TRUE(engine_.loadFirstScene("visuals"));
    frames(1);
  }

  eng::Node* find(const char* path) { return engine_.runtime().scenes.active()->findPath(path); }
  template <typename T>
  T* component(const char* path) {
    // A wrong path and a missing component both give null, which the tests catch with ASSERT_TRUE
    // before using the result.
    eng::Node* n = find(path);
    return n ? n->getComponent<T>() : nullptr;
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine_.runFrame(0);
  }

 private:
  // Declared before the engine so that it is destroyed after it: the engine is configured with
  // this folder's path.
  eng::test::ScratchFolder folder_;
  eng::Engine engine_;
};

// The width equals the power exactly, while the length moves between the power and 0.3 above it.
// At 0.4 the length stays within 0.4 to 0.7.
TEST_F(RocketVisuals, FlameWidthFollowsPowerAndLengthFlickersAboveIt) {
  auto* fires = component<RocketFlames>("Canvas/rocket");
  ASSERT_TRUE(fires);
  ASSERT_EQ(fires->flames.size(), 2u);
  fires->Init();
  EXPECT_EQ(find("Canvas/rocket/fire1")->localScale(), (eng::Vec3{0, 0, 0}));

  for (float pow : {0.0f, 0.4f, 1.0f}) {
    // Both start outside any length expected here, so the first sample replaces them.
    float shortest = 10, longest = -10;
    for (int i = 0; i < 60; ++i) {
      frames(1);
      fires->setFire(pow);
      for (const char* path : {"Canvas/rocket/fire1", "Canvas/rocket/fire2"}) {
        eng::Vec3 s = find(path)->localScale();
        EXPECT_FLOAT_EQ(s.x, pow) << path;
        EXPECT_FLOAT_EQ(s.z, 1.0f);
        shortest = std::min(shortest, s.y);
        longest = std::max(longest, s.y);
      }
    }
    EXPECT_GE(shortest, pow - 1e-5f) << pow;
    EXPECT_LE(longest, pow + 0.3f + 1e-5f) << pow;
    // Sixty frames must cover more than 0.25 of the 0.3 range, so a flicker that is too slow or
    // stuck fails even though it stays within the bounds.
    EXPECT_GT(longest - shortest, 0.25f) << "the flame should visibly flicker at power " << pow;
    EXPECT_GE(fires->flickerPhase, 0.0f);
    EXPECT_LE(fires->flickerPhase, 3.1416f);
  }
}

TEST_F(RocketVisuals, FlamesDieDownInPointEightSecondsThenStayOut) {
  auto* fires = component<RocketFlames>("Canvas/rocket");
  ASSERT_TRUE(fires);
  fires->setFire(1);
  // The power falls linearly over 0.8 s: 24 calls, or 0.4 s, take it from 1 to 0.5.
  for (int i = 0; i < framesFor(0.4f); ++i) {
    frames(1);
    fires->endFire();
  }
  EXPECT_NEAR(fires->lastPower, 0.5f, 1e-3f);
  // One call beyond the remaining 24 absorbs rounding, so the power can be compared with exactly
  // 0.
  for (int i = 0; i < framesFor(0.4f) + 1; ++i) {
    frames(1);
    fires->endFire();
  }
  EXPECT_EQ(fires->lastPower, 0.0f);
  eng::Vec3 out = find("Canvas/rocket/fire1")->localScale();
  EXPECT_EQ(out.x, 0.0f);
  frames(7);
  fires->endFire();
  // The whole scale is compared, because a flicker still running would show in the length while
  // the width stayed 0.
  EXPECT_EQ(find("Canvas/rocket/fire1")->localScale(), out) << "spent flames must stop changing";
}

TEST_F(RocketVisuals, GradualFlamesApproachThePowerWithoutOvershoot) {
  auto* fires = component<RocketFlames>("Canvas/rocket");
  ASSERT_TRUE(fires);
  fires->Init();
  float previous = 0;
  for (int i = 0; i < framesFor(6); ++i) {
    frames(1);
    fires->setFireGradually(0.8f);
    // Strictly greater on all 360 frames: the power must still be creeping up after 6 s, by then
    // within 0.01 of the target, and may not settle early.
    ASSERT_GT(fires->lastPower, previous);
    ASSERT_LE(fires->lastPower, 0.8f);
    EXPECT_FLOAT_EQ(find("Canvas/rocket/fire2")->localScale().x, fires->lastPower);
    previous = fires->lastPower;
  }
  EXPECT_NEAR(fires->lastPower, 0.8f, 0.01f);
}

// One sample of the burn. After 7 s both values change linearly over 3 s: at 7.75 s a quarter has
// passed, so grey is 0.1 + 0.9 × 0.25 = 0.325 and the fire size is 1 - 0.25 = 0.75.
struct BurnMoment {
  float seconds;
  float grey;        // tint of the rocket's own images, each of r, g, b
  float fireSize;    // |x| and y of the fire images' scale
  bool fireShown;
};

TEST_F(RocketVisuals, BurnStaysCharredSevenSecondsThenRecoversOverThree) {
  auto* burn = component<RocketBurn>("Canvas/rocket");
  auto* body = component<eng::Image>("Canvas/rocket/body");
  ASSERT_TRUE(burn && body);
  burn->Init({body});
  EXPECT_FALSE(find("Canvas/rocket/burn1")->activeSelf());
  burn->Burn();
  EXPECT_TRUE(find("Canvas/rocket/burn1")->activeSelf());

  const BurnMoment moments[] = {
      {0.5f, 0.1f, 1.0f, true},  {6.9f, 0.1f, 1.0f, true},   {7.75f, 0.325f, 0.75f, true},
      {8.5f, 0.55f, 0.5f, true}, {9.85f, 0.955f, 0.05f, true}, {10.1f, 1.0f, 0.0f, false},
  };
  float elapsed = 0;
  for (const BurnMoment& m : moments) {
    // Only the frames since the previous moment are run, so the moments must be listed in rising
    // order.
    int count = framesFor(m.seconds - elapsed);
    frames(count);
    // Adds the time actually stepped, not the time asked for, so rounding to whole frames cannot
    // build up.
    elapsed += count * kFrame;
    EXPECT_NEAR(body->color.r, m.grey, 0.01f) << m.seconds;
    EXPECT_NEAR(body->color.b, m.grey, 0.01f) << m.seconds;
    // Charring darkens the image but must not make it transparent.
    EXPECT_EQ(body->color.a, 1.0f);
    EXPECT_EQ(find("Canvas/rocket/burn2")->activeSelf(), m.fireShown) << m.seconds;
    if (m.fireShown) {
      eng::Vec3 s = find("Canvas/rocket/burn2")->localScale();
      // The sign of x is dropped because the fire is mirrored by negating it.
      EXPECT_NEAR(std::fabs(s.x), m.fireSize, 0.01f) << m.seconds;
      EXPECT_NEAR(s.y, m.fireSize, 0.01f) << m.seconds;
    }
  }
  EXPECT_FALSE(burn->burning);
  frames(30);
  EXPECT_EQ(body->color, eng::Color::white()) << "a finished burn leaves the rocket alone";
}

// Samples at 0.5, 0.8 and about 1.47 s see the first side, the mirrored one and the first again,
// which fits a flip every 0.666 s. All fall within the first 7 s, while the size holds at 1, so x
// can be compared exactly.
TEST_F(RocketVisuals, BurnFireMirrorsEveryInterval) {
  auto* burn = component<RocketBurn>("Canvas/rocket");
  ASSERT_TRUE(burn);
  burn->Init({});
  burn->Burn();
  float start = find("Canvas/rocket/burn1")->localScale().x;
  // Either side may come first; only the size is fixed.
  ASSERT_EQ(std::fabs(start), 1.0f);
  frames(framesFor(0.5f));
  EXPECT_EQ(find("Canvas/rocket/burn1")->localScale().x, start);
  frames(framesFor(0.3f));
  EXPECT_EQ(find("Canvas/rocket/burn1")->localScale().x, -start);
  frames(framesFor(0.666f));
  EXPECT_EQ(find("Canvas/rocket/burn1")->localScale().x, start);
}

TEST_F(RocketVisuals, SecondBurnMidwayStartsOverFromCharred) {
  auto* burn = component<RocketBurn>("Canvas/rocket");
  auto* body = component<eng::Image>("Canvas/rocket/body");
  ASSERT_TRUE(burn && body);
  burn->Init({body});
  burn->Burn();
  frames(framesFor(8.5f));
  // Proves recovery is under way (about 0.55 by now), otherwise the restart below would show
  // nothing.
  ASSERT_GT(body->color.r, 0.4f);
  burn->Burn();
  // No frame has run since the second Burn, so the call itself must restore the charred tint.
  EXPECT_NEAR(body->color.r, 0.1f, 1e-5f);
  // Time counts from the second burn. Had the first burn's clock carried on, 15.4 s would have
  // passed and the rocket would be white.
  frames(framesFor(6.9f));
  EXPECT_NEAR(body->color.r, 0.1f, 1e-5f);
  EXPECT_TRUE(find("Canvas/rocket/burn1")->activeSelf());
  frames(framesFor(3.2f));
  EXPECT_FALSE(burn->burning);
  EXPECT_EQ(body->color, eng::Color::white());
}

TEST_F(RocketVisuals, WingsSwingFifteenDegreesInMirrorImage) {
  auto* flutter = component<WingFlutter>("Canvas/rocket");
  ASSERT_TRUE(flutter);
  float lowest = 0, highest = 0;
  for (int i = 0; i < framesFor(3.0f); ++i) {
    frames(1);
    EXPECT_FLOAT_EQ(flutter->rightAngles.z, -flutter->leftAngles.z);
    lowest = std::min(lowest, flutter->leftAngles.z);
    highest = std::max(highest, flutter->leftAngles.z);
    float shown = find("Canvas/rocket/wingL")->localEulerAngles().z;
    // The angle read back may differ from the stored one by a full turn, such as 345 for -15; the
    // remainder reduces that difference to 0.
    float wrapped = std::remainder(shown - flutter->leftAngles.z, 360.0f);
    EXPECT_NEAR(wrapped, 0.0f, 0.01f);
  }
  EXPECT_GE(lowest, -15.0f);
  EXPECT_LE(highest, 15.0f);
  // Together with the bounds above, this requires both extremes to be nearly reached within 3 s.
  EXPECT_NEAR(highest, 15.0f, 0.1f);
  EXPECT_NEAR(lowest, -15.0f, 0.1f);
}

struct ScrollCase {
  eng::Vec2 move;
  float zoom;
  eng::Vec2 far, mid, near;  // texture offsets after one move
};

// An offset grows by move × ratio × zoom / 1000, the image width, on both axes, and is then
// wrapped. Moving -800 takes far to -0.2, shown as 0.8, and near to 0.25 - 0.8 = -0.55, shown as
// 0.45.
TEST_F(RocketVisuals, StarLayersScrollAtTheirRatiosAndWrap) {
  const ScrollCase cases[] = {
      {{100, 0}, 1, {0.025f, 0}, {0.05f, 0}, {0.35f, 0.5f}},
      {{0, -100}, 1, {0, 0.975f}, {0, 0.95f}, {0.25f, 0.4f}},
      {{100, 0}, 2, {0.05f, 0}, {0.1f, 0}, {0.45f, 0.5f}},
      {{1000, 1000}, 1, {0.25f, 0.25f}, {0.5f, 0.5f}, {0.25f, 0.5f}},
      {{-800, 0}, 1, {0.8f, 0}, {0.6f, 0}, {0.45f, 0.5f}},
  };
  auto* space = component<StarBackground>("Canvas/space");
  ASSERT_TRUE(space);
  const char* layers[] = {"Canvas/space/far", "Canvas/space/mid", "Canvas/space/near"};
  for (const ScrollCase& c : cases) {
    // The cases share one scene, so offsets left by the previous case would add to this one.
    for (const char* path : layers) component<StarLayer>(path)->uvPosition = {0, 0};
    component<StarLayer>("Canvas/space/near")->uvPosition = {0.25f, 0.5f};
    space->Init(40);
    space->setZoom(c.zoom);
    space->slide(c.move);
    const eng::Vec2 expected[] = {c.far, c.mid, c.near};
    for (int i = 0; i < 3; ++i) {
      auto* raw = component<StarLayer>(layers[i]);
      EXPECT_NEAR(raw->uvPosition.x, expected[i].x, 1e-5f) << layers[i] << " move " << c.move.x;
      EXPECT_NEAR(raw->uvPosition.y, expected[i].y, 1e-5f) << layers[i] << " move " << c.move.y;
      EXPECT_EQ(raw->uvSize, (eng::Vec2{2, 3})) << "the tile size never changes";
    }
  }
}

TEST_F(RocketVisuals, StarLayersKeepScrollingFrameAfterFrame) {
  auto* space = component<StarBackground>("Canvas/space");
  auto* far = component<StarLayer>("Canvas/space/far");
  ASSERT_TRUE(space && far);
  space->Init(0);  // a top speed of zero must not break the scrolling
  // 50 moves of 30 make 1500 units, and 1500 × 0.25 / 1000 = 0.375 for the far layer.
  for (int i = 0; i < 50; ++i) space->slide({30, 0});
  EXPECT_NEAR(far->uvPosition.x, 0.375f, 1e-4f);
  EXPECT_TRUE(std::isfinite(far->uvPosition.y));
}

TEST(StarBackgroundWrap, BringsOffsetsBackIntoOneTile) {
  struct Case { float v, add, expected; };
  // A sum below 0 or above 1 is shifted by one tile, so 0.9 + 0.3 gives 0.2 and 0.1 - 0.3 gives
  // 0.8. A sum of exactly 1 stays 1 and does not become 0.
  const Case cases[] = {{0.5f, 0.25f, 0.75f}, {0.9f, 0.3f, 0.2f}, {0.1f, -0.3f, 0.8f}, {0.0f, 1.0f, 1.0f},
                        {0.2f, 0.0f, 0.2f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(StarBackground::wrapToUnit(c.v, c.add), c.expected, 1e-6f) << c.v << " + " << c.add;
  }
}

TEST(StarBackgroundWrap, NoLayersMeansNothingToMove) {
  // Built without a scene or node, so Init and slide must both cope with an empty layer list.
  StarBackground space;
  space.Init(40);
  EXPECT_EQ(space.scrollingLayers, 0);
  space.slide({500, 500});
  EXPECT_TRUE(space.layerRects.empty());
}

}  // namespace
