// SPDX-License-Identifier: GPL-3.0-or-later
// The steering arrow from the game's template in a small headless scene: which way it points
// and how many of its segments show for a finger at the centre, at the edges and the corners.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/transform3d.h"
#include "game/tap_arrow.h"
#include "tests/app/headless_game.h"

namespace {

const eng::Vec2 kBody{750, 1100};

class TapArrowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.scenes["arrow"] = nlohmann::json::parse(R"({"nodes": [{"name": "Canvas",
      "size": [750, 1334], "children": [{"template": "game/tapArrow"}]}]})");
    ASSERT_TRUE(game.open("arrow"));
    game.frames(1);
    node = game.rt().scenes.active()->findPath("Canvas/tapArrow");
    ASSERT_TRUE(node);
    arrow = node->getComponent<TapArrow>();
    ASSERT_TRUE(arrow);
    arrow->Init(kBody);
  }

  int shownSegments() const {
    int shown = 0;
    for (eng::Node* segment : arrow->segments) shown += segment->activeSelf() ? 1 : 0;
    return shown;
  }

  game::test::HeadlessGame game;
  eng::Node* node = nullptr;
  TapArrow* arrow = nullptr;
};

TEST_F(TapArrowTest, SegmentsGrowWithTheSteeringAndPointAtTheFinger) {
  struct Case {
    const char* where;
    eng::Vec2 finger;  // offset from the body centre, pixels
    eng::Vec2 perV;    // steering vector, share of the half body
    int segments;
  };
  // With the 750 × 1100 body half the diagonal is 665.6: the right edge reaches 0.56 of it,
  // the top edge 0.83.
  const Case cases[] = {
      {"centre", {0, 0}, {0, 0}, 1},
      {"a little right", {50, 0}, {0.1f, 0}, 1},
      {"half way right", {187, 0}, {0.5f, 0}, 2},
      {"right edge", {375, 0}, {1, 0}, 4},
      {"top edge", {0, 550}, {0, 1}, 5},
      {"bottom edge", {0, -550}, {0, -1}, 5},
      {"top right corner", {375, 550}, {1, 1}, 6},
      {"top left corner", {-375, 550}, {-1, 1}, 6},
      {"bottom left corner", {-375, -550}, {-1, -1}, 6},
      {"bottom right corner", {375, -550}, {1, -1}, 6},
      {"past the corner", {600, 900}, {1.6f, 1.6f}, 6},
  };
  ASSERT_EQ(arrow->segments.size(), 6u);
  for (const Case& c : cases) {
    arrow->pointAt(c.finger.x, c.finger.y, c.perV);
    EXPECT_TRUE(node->activeSelf()) << c.where;
    EXPECT_EQ(shownSegments(), c.segments) << c.where;
    EXPECT_TRUE(arrow->segments[0]->activeSelf()) << c.where << ": the first segment always shows";
    if (c.finger.length() > 0) {
      eng::Vec3 along = node->localRotation().rotate({1, 0, 0});
      eng::Vec2 want = c.finger.normalized();
      EXPECT_NEAR(along.x, want.x, 1e-4f) << c.where;
      EXPECT_NEAR(along.y, want.y, 1e-4f) << c.where;
    }
  }
  arrow->pointAt(375, -550, {1, -1});
  EXPECT_FLOAT_EQ(arrow->reachShare, 1.0f) << "a corner is the full length";
}

TEST_F(TapArrowTest, HiddenUntilSteeringAndAfterLettingGo) {
  EXPECT_FALSE(node->activeSelf()) << "Init hides the arrow";
  arrow->hide();
  EXPECT_FALSE(node->activeSelf());
  arrow->pointAt(100, 100, {0.3f, 0.3f});
  EXPECT_TRUE(node->activeSelf());
  arrow->hide();
  EXPECT_FALSE(node->activeSelf());
  arrow->pointAt(0, 0, {0, 0});
  EXPECT_TRUE(node->activeSelf()) << "steering again shows it again";
}

}  // namespace
