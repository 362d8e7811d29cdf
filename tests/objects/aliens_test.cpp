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
  for (AlienPart& part : f.alien->animes) {
    if (part.useChangeSprite.isUse) eyes = &part;
  }
  ASSERT_NE(eyes, nullptr);
  ASSERT_NE(eyes->img, nullptr);
  f.alien->touch(nullptr);
  f.scene.frames(1);
  ASSERT_EQ(eyes->getTmp(), 0);
  // Something else changes the picture: while the curve still reads 0 the part leaves it be.
  const auto other = eyes->useChangeSprite.changeSprite[1];
  eyes->img->sprite = other;
  f.scene.frames(1);
  EXPECT_EQ(eyes->img->sprite, other);
}

TEST(AlienTouch, ASecondTouchRestartsEveryPartAndTheEndPutsThemBack) {
  AlienFixture f(34);  // the lion: mane, head and mouth move
  ASSERT_NE(f.alien, nullptr);
  ASSERT_GE(f.alien->animes.size(), 3u);
  struct Rest {
    eng::Vec2 pos;
    eng::Vec3 scale;
    eng::Vec3 angles;
  };
  std::vector<Rest> rest;
  for (const AlienPart& p : f.alien->animes) {
    rest.push_back({p.recTarget->anchoredPosition(), p.recTarget->localScale(), p.recTarget->localEulerAngles()});
  }
  f.alien->touch(nullptr);
  EXPECT_TRUE(f.alien->isTouch);
  f.scene.frames(20);
  const float tm = f.alien->tm;
  f.alien->touch(nullptr);
  EXPECT_EQ(f.alien->tm, 0);
  for (const AlienPart& p : f.alien->animes) EXPECT_FALSE(p.getEndFlag());
  f.scene.frames(1);
  EXPECT_LT(f.alien->tm, tm);
  // A rocket hit during the animation changes nothing.
  f.scene.frames(10);
  const float before = f.alien->tm;
  f.alien->objHit(nullptr, {}, 300);
  EXPECT_EQ(f.alien->tm, before);
  float longest = 0;
  for (const AlienPart& p : f.alien->animes) longest = std::max(longest, p.animeTime);
  f.scene.frames(static_cast<int>(longest * 60) + 2);
  EXPECT_FALSE(f.alien->isTouch);
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const AlienPart& p = f.alien->animes[i];
    EXPECT_TRUE(p.getEndFlag()) << p.AnimeTitle;
    EXPECT_EQ(p.recTarget->anchoredPosition(), rest[i].pos) << p.AnimeTitle;
    EXPECT_EQ(p.recTarget->localScale(), rest[i].scale) << p.AnimeTitle;
    EXPECT_NEAR(std::remainder(p.recTarget->localEulerAngles().z - rest[i].angles.z, 360.0f), 0, 1e-3f) << p.AnimeTitle;
    if (p.img) {
      EXPECT_EQ(p.img->sprite, p.spriteBase) << p.AnimeTitle;
    }
  }
}

TEST(AlienTouch, APartWithoutChannelsFinishesAfterItsTimeAtRest) {
  AlienFixture f(22);
  ASSERT_NE(f.alien, nullptr);
  AlienPart idle = f.alien->animes.front();
  idle.usePos.isUse = idle.useRoll.isUse = idle.useClear.isUse = idle.useScaling.isUse = false;
  idle.useChangeSprite.isUse = false;
  idle.animeTime = 0.5f;
  idle.setBase();
  const eng::Vec2 at = idle.recTarget->anchoredPosition();
  idle.setEndFlag(false);
  EXPECT_TRUE(idle.step(0.25f));
  EXPECT_EQ(idle.recTarget->anchoredPosition(), at);
  EXPECT_FALSE(idle.step(0.5f));
  EXPECT_TRUE(idle.getEndFlag());
  EXPECT_EQ(idle.getTmp(), -1);
  EXPECT_EQ(idle.recTarget->anchoredPosition(), at);
}

TEST(AlienPlanet, TheAlienStandsOnTopOfItsPlanet) {
  for (int no : {21, 38, 53}) {
    AlienFixture f(no);
    ASSERT_NE(f.alien, nullptr) << no;
    const float r = std::max(f.alien->imgPlanet->node()->rectSize().x, f.alien->imgPlanet->node()->rectSize().y) / 2;
    EXPECT_FLOAT_EQ(f.alien->cc2d->radius, r) << no;
    EXPECT_FLOAT_EQ(f.alien->alienBtmBase->anchoredPosition().y, r) << no;
  }
}

}  // namespace
