// SPDX-License-Identifier: GPL-3.0-or-later
// The round planets' state machines, stepped frame by frame on their real templates.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "engine/ui/image.h"
#include "objects/bouncing_ball.h"
#include "objects/cat_planet.h"
#include "objects/egg_planet.h"
#include "objects/knockable_body.h"
#include "objects/ringed_planet.h"
#include "objects/round_planet.h"
#include "objects/snowy_planet.h"
#include "objects/sparkles.h"
#include "tests/objects/round_scene.h"

namespace {

using round_test::RoundScene;

// Checks how round bodies react to touches and rocket hits by running them on a headless engine in
// fixed 1/60 s frames. Each test opens its own RoundScene, so no state passes from one to the
// next, and makes a body from a catalog number such as those below. A touch or hit sets a reaction
// going, scene.frames lets time pass, and the test then reads the body's public state, node and
// sprite. Frame counts therefore stand for seconds: 60 frames are one second. Calls made between
// two frames take no time.
constexpr int kPlanets = 6, kCat = 7, kEgg = 8, kRinged = 12, kSnowball = 19, kSnowy = 28, kAsteroids = 0, kGems = 2;

// A touch moves on to the next reaction even while one is still running, as the touches here are
// one frame apart. A hit works differently: it starts the pulse (11) from idle but leaves a
// running reaction alone, which is why the third case stays at 21.
TEST(RoundPlanetCycle, PokesAndHitsPlayTheReactionsInOrder) {
  struct Case {
    std::string name;
    std::string actions;  // t: touch, h: rocket hit, each followed by one frame
    std::vector<int> running;  // the running state after each action
  };
  const std::vector<Case> cases = {
      {"four touches then pulse again", "ttttt", {11, 21, 31, 41, 11}},
      {"a hit on an idle planet pulses, the next touch spins", "ht", {11, 21}},
      {"a hit during a reaction does nothing", "tth", {11, 21, 21}},
  };
  for (const Case& c : cases) {
    RoundScene scene;
    ASSERT_TRUE(scene.opened);
    auto* planet = scene.make<RoundPlanet>(kPlanets);
    ASSERT_NE(planet, nullptr);
    for (size_t i = 0; i < c.actions.size(); ++i) {
      if (c.actions[i] == 't') planet->touch(nullptr);
      else
        planet->hitByRocket(nullptr, {500, 0}, 100);
      // The frame after each action lets the planet enter its new state. Without it the check
      // would read the state from before the action.
      scene.frames(1);
      EXPECT_EQ(planet->reactions.state, c.running[i]) << c.name << ", action " << i;
    }
  }
}

TEST(RoundPlanetCycle, PulseSwellsToItsPeakAndEndsAtRest) {
  RoundScene scene;
  auto* planet = scene.make<RoundPlanet>(kPlanets);
  ASSERT_NE(planet, nullptr);
  planet->touch(nullptr);
  scene.frames(1 + 15);  // the start frame, then a quarter second: the first peak
  EXPECT_NEAR(planet->node()->localScale().x, 1.85f, 0.01f);
  // Together with the 15 frames above this makes 95 frames after the start frame, about 1.58 s, so
  // the pulse has run out and the state is back to 0.
  scene.frames(80);  // past 1.5 s
  EXPECT_EQ(planet->reactions.state, 0);
  EXPECT_NEAR(planet->node()->localScale().x, 1.0f, 0.1f);
}

TEST(RoundPlanetCycle, PausedPlanetFreezesMidMotion) {
  RoundScene scene;
  auto* planet = scene.make<RoundPlanet>(kPlanets);
  planet->touch(nullptr);
  scene.frames(10);
  // Pausing must hold the motion as well as the state. The planet stays in 11 with its scale
  // unchanged for half a second, rather than dropping back to rest.
  planet->setRunning(false);
  const float frozen = planet->node()->localScale().x;
  scene.frames(30);
  EXPECT_FLOAT_EQ(planet->node()->localScale().x, frozen);
  EXPECT_EQ(planet->reactions.state, 11);
}

TEST(RoundPlanetLooks, SubNumberPicksLookModuloTheList) {
  struct Case {
    int no2;
    std::string sprite;
  };
  for (const Case& c : std::vector<Case>{{0, "objects/circle/planet_mercury"}, {20, "objects/circle/planet_mars"},
                                         {16, "objects/circle/planet_autumn_leaves"}}) {
    RoundScene scene;
    auto* planet = scene.make<RoundPlanet>(kPlanets, c.no2);
    ASSERT_NE(planet, nullptr);
    auto* image = planet->node()->getComponent<eng::Image>();
    ASSERT_TRUE(image && image->sprite);
    EXPECT_EQ(image->sprite->name(), c.sprite) << "sub-number " << c.no2;
  }
}

TEST(RoundPlanetLooks, EveryCopyCarriesTheSubNumberAndNameOfTheLookItShows) {
  constexpr int kSweets = 24;
  for (const int no : {kGems, kSweets}) {
    // The list mixes -1, which names no look, with low and high sub-numbers. Whatever was asked
    // for, the number read back must be a real index into looks.
    for (const int no2 : {-1, 1, 7, 8, 14, 15, 16, 30}) {  // groups number their copies past the looks
      RoundScene scene;
      auto* one = scene.make<RoundPlanet>(no, no2);
      ASSERT_NE(one, nullptr);
      // The start value -9 lies outside the valid range, so a getNumbers that left n2 unset would
      // fail the check for zero or more below.
      int n1 = -9, n2 = -9;
      one->getNumbers(n1, n2);
      ASSERT_GE(n2, 0) << no << "/" << no2;
      // The range is asserted, not just expected, because n2 indexes looks on the next line.
      ASSERT_LT(n2, static_cast<int>(one->looks.size())) << no << "/" << no2;
      EXPECT_EQ(one->node()->getComponent<eng::Image>()->sprite, one->looks[n2])
          << no << "/" << no2;
      std::string name, name2;
      int charCount = 0;
      Catalog::objectName(n1, n2, name, name2, charCount);
      EXPECT_FALSE(name.empty()) << no << "/" << no2 << " shows a look without a name";
    }
  }
}

TEST(RoundPlanetLooks, OnlyTheListedLooksSparkle) {
  for (auto [no2, sparkles] : std::vector<std::pair<int, bool>>{{8, true}, {2, false}}) {
    RoundScene scene;
    auto* planet = scene.make<RoundPlanet>(kPlanets, no2);
    ASSERT_TRUE(planet && planet->sparkles);
    // The twinkling flag and the node's active state are checked as a pair, so a look without
    // sparkles has its sparkle node switched off too.
    EXPECT_EQ(planet->sparkles->twinkling, sparkles) << "look " << no2;
    EXPECT_EQ(planet->sparkles->node()->activeSelf(), sparkles) << "look " << no2;
  }
}

TEST(ShineStar, SparklesTwinkleAndStayUpright) {
  RoundScene scene;
  auto* gem = scene.make<RoundPlanet>(kGems, 0);
  ASSERT_TRUE(gem && gem->sparkles && gem->sparkles->twinkling);
  Sparkles& shine = *gem->sparkles;
  // Tilting the gem by 40 degrees gives the stars something to counter. The last check of this
  // test wants a local angle of -40, and the remainder makes 320 count as the same angle.
  gem->node()->setLocalEulerAngles({0, 0, 40});
  bool sawFadeIn = false, sawNewCycle = false;
  std::vector<float> last = shine.clocks;
  // Six seconds of frames give the stars time to brighten and to start over.
  for (int f = 0; f < 60 * 6; ++f) {
    scene.frames(1);
    for (size_t i = 0; i < shine.stars.size(); ++i) {
      const float a = shine.images[i]->color.a;
      EXPECT_GE(a, 0.0f);
      EXPECT_LE(a, 1.0f);
      if (a > 0.5f) sawFadeIn = true;
      // A clock normally grows from frame to frame, so a value below the previous frame's means
      // that the star has begun a new cycle.
      if (shine.clocks[i] < last[i]) sawNewCycle = true;
      const float ring = std::hypot(shine.stars[i]->anchoredPosition().x, shine.stars[i]->anchoredPosition().y);
      // A star may change its place between cycles, but it has to stay at the same distance from
      // the middle, give or take half a unit.
      EXPECT_NEAR(ring, shine.ringRadius, 0.5f);
    }
    // The clocks are copied after all stars have been compared, so each comparison spans exactly
    // one frame.
    last = shine.clocks;
  }
  EXPECT_TRUE(sawFadeIn);
  EXPECT_TRUE(sawNewCycle);
  EXPECT_NEAR(std::remainder(shine.stars[0]->localEulerAngles().z + 40.0f, 360.0f), 0.0f, 0.1f);
}

TEST(RingedPlanet, RingTipsBetweenItsTiltsWhileIdle) {
  RoundScene scene;
  auto* planet = scene.make<RingedPlanet>(kRinged, 1);
  ASSERT_NE(planet, nullptr);
  // The extremes start far outside any tilt, so the first frame replaces both.
  float lowest = 1e9f, highest = -1e9f;
  for (int f = 0; f < 60 * 6; ++f) {
    scene.frames(1);
    lowest = std::min(lowest, planet->tilt);
    highest = std::max(highest, planet->tilt);
  }
  EXPECT_EQ(planet->reactions.state, 0);
  EXPECT_GE(lowest, planet->tiltMin - 0.01f);
  EXPECT_LE(highest, planet->tiltMax + 0.01f);
  // Staying within the limits would also hold for a ring that stands still, so the tilt must cover
  // more than half of its range as well.
  EXPECT_GT(highest - lowest, (planet->tiltMax - planet->tiltMin) * 0.5f);
}

// The cases are both ears with a twitch, the right ear alone, and both ears without a twitch. In
// each one the first touch brings the ears out, and the pulse (11) has to wait for a touch made
// after that has finished.
TEST(CatPlanet, EarsComeOutOnTheFirstTouchOnly) {
  struct Case {
    bool onlyR, noTwitch;
  };
  for (const Case& c : std::vector<Case>{{false, false}, {true, false}, {false, true}}) {
    RoundScene scene;
    auto* cat = scene.make<CatPlanet>(kCat);
    ASSERT_NE(cat, nullptr);
    // the variant flags act from the reveal on; the rest positions were noted with both ears
    cat->rightEarOnly = c.onlyR;
    cat->noEarTwitch = c.noTwitch;
    // The left ear is put at height 0 by hand, so that the check for zero further down shows that
    // the reveal left it where it was.
    if (c.onlyR) cat->leftEar->setAnchoredPosition({0, 0});
    cat->touch(nullptr);
    scene.frames(1);
    EXPECT_GE(cat->reactions.state, 101);
    cat->touch(nullptr);  // ignored while the ears come out
    bool twitched = false;
    // The loop ends as soon as the cat is idle and gives up after 150 frames, or 2.5 s. The twitch
    // has to be caught along the way, since the angle at the end would not show it.
    for (int f = 0; f < 150 && cat->reactions.state != 0; ++f) {
      scene.frames(1);
      if (std::abs(cat->rightEar->localEulerAngles().z) > 1) twitched = true;
    }
    EXPECT_EQ(cat->reactions.state, 0);
    EXPECT_NEAR(cat->rightEar->anchoredPosition().y, cat->rightEarRest.y, 0.01f);
    const eng::Vec2 left = cat->leftEar->anchoredPosition();
    if (c.onlyR) EXPECT_FLOAT_EQ(left.y, 0);
    else
      EXPECT_NEAR(left.y, cat->leftEarRest.y, 0.01f);
    EXPECT_EQ(twitched, !c.noTwitch);
    cat->touch(nullptr);  // now the cycle
    scene.frames(1);
    EXPECT_EQ(cat->reactions.state, 11);
  }
}

TEST(CatPlanet, ShownEarsMakeTheFirstTouchAPulse) {
  RoundScene scene;
  auto* cat = scene.make<CatPlanet>(kCat);
  // No frame runs between this call and the next check, so showEars must place the ears at once.
  cat->showEars();
  EXPECT_NEAR(cat->leftEar->anchoredPosition().y, cat->leftEarRest.y, 0.01f);
  cat->touch(nullptr);
  scene.frames(1);
  EXPECT_EQ(cat->reactions.state, 11);
}

TEST(BouncingBall, BouncesTenTimesAndReturnsToWhereItWasTouched) {
  RoundScene scene;
  auto* ball = scene.make<BouncingBall>(kSnowball, 0, {120, -80});
  ASSERT_NE(ball, nullptr);
  ball->touch(nullptr);
  scene.frames(1);
  ASSERT_EQ(ball->state, 101);
  ball->touch(nullptr);  // ignored while it travels
  // While the ball travels, scrollBy gives back its own x, 120. Once it is idle the same call
  // gives 120 - 50 = 70.
  EXPECT_EQ(ball->scrollBy({50, 50}).x, 120);  // keeps its place on the screen
  // Both loops below share this counter. The bouncing may take up to 60 s, and the bouncing and
  // the way back together up to 120 s.
  int frames = 0;
  while (ball->state == 101 && frames++ < 60 * 60) scene.frames(1);
  EXPECT_EQ(ball->bouncesLeft, 0);
  while (ball->state != 0 && frames++ < 60 * 120) scene.frames(1);
  EXPECT_EQ(ball->state, 0);
  // The comparison is exact: the ball has to end on the very spot where it was touched, not merely
  // close to it.
  EXPECT_EQ(ball->node()->anchoredPosition().x, 120);
  EXPECT_EQ(ball->node()->anchoredPosition().y, -80);
  EXPECT_EQ(ball->scrollBy({50, 50}).x, 70);  // idle again: moves with the world
}

TEST(BouncingBall, ACornerCountsTwoBounces) {
  RoundScene scene;
  auto* ball = scene.make<BouncingBall>(kSnowball);
  ball->touch(nullptr);
  scene.frames(1);
  // The panel is 750 by 1334, so its edges lie at 375 and 667 from the middle. One unit short of
  // both, a diagonal step crosses the two edges in the same frame, which takes two from the ten
  // bounces and turns both parts of the direction around.
  ball->node()->setAnchoredPosition({374, 666});
  ball->direction = {std::sqrt(0.5f), std::sqrt(0.5f)};
  scene.frames(1);
  EXPECT_EQ(ball->bouncesLeft, 8);
  EXPECT_LT(ball->direction.x, 0);
  EXPECT_LT(ball->direction.y, 0);
}

TEST(SnowyPlanet, ASecondTouchStartsTheSnowfallOver) {
  RoundScene scene;
  auto* snow = scene.make<SnowyPlanet>(kSnowy);
  ASSERT_NE(snow, nullptr);
  snow->touch(nullptr);
  scene.frames(60);
  // One flake below its rest height is enough, since the flakes start one after another and some
  // may still be waiting after a second.
  bool fell = false;
  for (int i = 0; i < snow->flakeCount; ++i)
    fell = fell || snow->flakes[i]->anchoredPosition().y < snow->flakeRests[i].y;
  EXPECT_TRUE(fell);
  snow->touch(nullptr);
  scene.frames(1);
  std::vector<float> clocks;
  for (int i = 0; i < snow->flakeCount; ++i) {
    EXPECT_EQ(snow->flakes[i]->anchoredPosition().y, snow->flakeRests[i].y);
    EXPECT_LE(snow->flakeClocks[i], 0);
    clocks.push_back(snow->flakeClocks[i]);
  }
  // Sorting leaves open which flake starts when and checks just the spacing. With four flakes the
  // clocks would be -3, -2, -1 and 0 times startInterval.
  std::sort(clocks.begin(), clocks.end());
  for (size_t i = 0; i < clocks.size(); ++i)
    EXPECT_FLOAT_EQ(clocks[i], -snow->startInterval * (clocks.size() - 1 - i));
  int frames = 0;
  while (snow->state != 0 && frames++ < 60 * 20) scene.frames(1);
  EXPECT_EQ(snow->state, 0);
  for (int i = 0; i < snow->flakeCount; ++i) EXPECT_FALSE(snow->flakes[i]->activeSelf());
}

TEST(EggPlanet, ATouchWhileOpenRestartsTheOpening) {
  RoundScene scene;
  auto* egg = scene.make<EggPlanet>(kEgg);
  ASSERT_NE(egg, nullptr);
  int shown = 0;
  for (eng::Node* inner : egg->insides) shown += inner->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  egg->touch(nullptr);
  // One start frame and half a second later the egg is waiting, with its top half moved from
  // topRest to height 0.
  scene.frames(1 + 30);
  EXPECT_EQ(egg->state, EggPlanet::kWaiting);
  EXPECT_FLOAT_EQ(egg->topHalf->anchoredPosition().y, 0);
  egg->touch(nullptr);
  scene.frames(1);  // the restart frame: nothing has moved yet
  scene.frames(1);
  // The restart puts the top half back near its rest height. After one moving frame it must still
  // be more than nine tenths of the way from 0 to topRest.
  EXPECT_GT(std::abs(egg->topHalf->anchoredPosition().y), std::abs(egg->topRest.y) * 0.9f);
  egg->hitByRocket(nullptr, {}, 0);  // a hit while it runs is ignored
  // Two seconds are enough for the restarted run to finish, with the top half back at its rest
  // height.
  scene.frames(120);
  EXPECT_EQ(egg->state, 0);
  EXPECT_FLOAT_EQ(egg->topHalf->anchoredPosition().y, egg->topRest.y);
}

TEST(KnockableBody, TheRocketPushesItAwayAndThePushFades) {
  struct Case {
    float speed;
    bool moves;
  };
  for (const Case& c : std::vector<Case>{{600, true}, {0, false}}) {
    RoundScene scene;
    auto* rock = scene.make<KnockableBody>(kAsteroids, -1, {100, 0});
    ASSERT_NE(rock, nullptr);
    // The rock was asked for with variant -1 and must have settled on a real one, zero or above.
    EXPECT_GE(rock->variant, 0);
    // The point passed lies to the left of the rock at x 100 and at the same height, so the push
    // goes to the right and y stays 0. At speed 0 the rock does not move at all.
    rock->hitByRocket(nullptr, {0, 0}, c.speed);
    scene.frames(120);
    const eng::Vec2 p = rock->node()->anchoredPosition();
    EXPECT_FLOAT_EQ(p.y, 0);
    if (c.moves) {
      EXPECT_GT(p.x, 150);
      const float settled = p.x;
      scene.frames(120);
      // Two more seconds may shift the rock by no more than half a unit, which shows that the push
      // has died away.
      EXPECT_NEAR(rock->node()->anchoredPosition().x, settled, 0.5f);
    } else {
      EXPECT_FLOAT_EQ(p.x, 100);
    }
  }
}

TEST(KnockableBody, TouchesTumbleItThroughTheCycle) {
  RoundScene scene;
  auto* rock = scene.make<KnockableBody>(kAsteroids);
  rock->touch(nullptr);
  scene.frames(1);
  rock->touch(nullptr);
  scene.frames(1);
  // Two touches one frame apart lead to state 21, as they do for the round planets. The half
  // second that follows must turn the rock by more than one degree.
  EXPECT_EQ(rock->reactions.state, 21);
  scene.frames(30);
  EXPECT_GT(std::abs(rock->node()->localEulerAngles().z), 1.0f);
}

}  // namespace
