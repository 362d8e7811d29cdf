// SPDX-License-Identifier: GPL-3.0-or-later
// The aliens: the part animation channels, above all the picture channel's cut, and an alien's
// touch animation on its real template (restart on a second touch, back to rest at the end).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "objects/alien.h"
#include "tests/objects/round_scene.h"

namespace {

using round_test::kFrame;
using round_test::RoundScene;

TEST(AlienPictureChannel, TheCurveValueIsCutTowardsZero) {
  struct Case {
    float value;
    int count;
    int picture;
  };
  const std::vector<Case> cases = {{2.7f, 3, 2}, {0.2f, 3, 0}, {-0.5f, 3, 0}, {-1.5f, 3, -1},
                                   {3.0f, 3, -1}, {2.999f, 3, 2}, {1.0f, 0, -1}, {NAN, 3, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(AlienPart::pictureIndex(c.value, c.count), c.picture) << c.value << " of " << c.count;
  }
}

/// An alien of catalog number no, on the real template.
struct AlienFixture {
  RoundScene scene;
  Alien* alien = nullptr;
  explicit AlienFixture(int no) { alien = scene.make<Alien>(no); }
};

TEST(AlienPictureChannel, APictureIsNotSetAgainWhileTheCurveStaysOnIt) {
  AlienFixture f(21);  // the ribbon alien blinks by swapping its eyes' picture
  ASSERT_NE(f.alien, nullptr);
  AlienPart* eyes = nullptr;
  for (AlienPart& part : f.alien->parts) {
    if (part.pictures.enabled) eyes = &part;
  }
  ASSERT_NE(eyes, nullptr);
  ASSERT_NE(eyes->image, nullptr);
  f.alien->touch(nullptr);
  f.scene.frames(1);
  ASSERT_EQ(eyes->shownPicture(), 0);
  // Something else changes the picture: while the curve still reads 0 the part leaves it be.
  const auto other = eyes->pictures.sprites[1];
  eyes->image->sprite = other;
  f.scene.frames(1);
  EXPECT_EQ(eyes->image->sprite, other);
}

TEST(AlienTouch, ASecondTouchRestartsEveryPartAndTheEndPutsThemBack) {
  AlienFixture f(34);  // the lion: mane, head and mouth move
  ASSERT_NE(f.alien, nullptr);
  ASSERT_GE(f.alien->parts.size(), 3u);
  struct Rest {
    eng::Vec2 pos;
    eng::Vec3 scale;
    eng::Vec3 angles;
  };
  std::vector<Rest> rest;
  for (const AlienPart& p : f.alien->parts) {
    rest.push_back(
        {p.target->anchoredPosition(), p.target->localScale(), p.target->localEulerAngles()});
  }
  f.alien->touch(nullptr);
  EXPECT_TRUE(f.alien->animating);
  f.scene.frames(20);
  const float tm = f.alien->clock;
  f.alien->touch(nullptr);
  EXPECT_EQ(f.alien->clock, 0);
  for (const AlienPart& p : f.alien->parts) EXPECT_FALSE(p.isDone());
  f.scene.frames(1);
  EXPECT_LT(f.alien->clock, tm);
  // A rocket hit during the animation changes nothing.
  f.scene.frames(10);
  const float before = f.alien->clock;
  f.alien->hitByRocket(nullptr, {}, 300);
  EXPECT_EQ(f.alien->clock, before);
  float longest = 0;
  for (const AlienPart& p : f.alien->parts) longest = std::max(longest, p.duration);
  f.scene.frames(static_cast<int>(longest * 60) + 2);
  EXPECT_FALSE(f.alien->animating);
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const AlienPart& p = f.alien->parts[i];
    EXPECT_TRUE(p.isDone()) << p.title;
    EXPECT_EQ(p.target->anchoredPosition(), rest[i].pos) << p.title;
    EXPECT_EQ(p.target->localScale(), rest[i].scale) << p.title;
    EXPECT_NEAR(std::remainder(p.target->localEulerAngles().z - rest[i].angles.z, 360.0f), 0, 1e-3f)
        << p.title;
    if (p.image) {
      EXPECT_EQ(p.image->sprite, p.restSprite) << p.title;
    }
  }
}

TEST(AlienTouch, APartWithoutChannelsFinishesAfterItsTimeAtRest) {
  AlienFixture f(22);
  ASSERT_NE(f.alien, nullptr);
  AlienPart idle = f.alien->parts.front();
  idle.move.enabled = idle.turn.enabled = idle.fade.enabled = idle.scale.enabled = false;
  idle.pictures.enabled = false;
  idle.duration = 0.5f;
  idle.noteRest();
  const eng::Vec2 at = idle.target->anchoredPosition();
  idle.setDone(false);
  EXPECT_TRUE(idle.step(0.25f));
  EXPECT_EQ(idle.target->anchoredPosition(), at);
  EXPECT_FALSE(idle.step(0.5f));
  EXPECT_TRUE(idle.isDone());
  EXPECT_EQ(idle.shownPicture(), -1);
  EXPECT_EQ(idle.target->anchoredPosition(), at);
}

TEST(AlienPlanet, TheAlienStandsOnTopOfItsPlanet) {
  for (int no : {21, 38, 53}) {
    AlienFixture f(no);
    ASSERT_NE(f.alien, nullptr) << no;
    const float r = std::max(f.alien->planetImage->node()->rectSize().x,
                             f.alien->planetImage->node()->rectSize().y) /
                    2;
    EXPECT_FLOAT_EQ(f.alien->collider->radius, r) << no;
    EXPECT_FLOAT_EQ(f.alien->figure->anchoredPosition().y, r) << no;
  }
}

}  // namespace
