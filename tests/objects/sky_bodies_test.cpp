// SPDX-License-Identifier: GPL-3.0-or-later
// The sky bodies stepped frame by frame on their real templates: the bubble's pop, the black
// hole's single capture and pull, the sun's excited state and the shooting star's sweep.

#include <gtest/gtest.h>

#include <set>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "objects/flight_messages.h"
#include "objects/image_spin.h"
#include "objects/black_hole.h"
#include "objects/bubble.h"
#include "objects/shooting_star.h"
#include "objects/sun.h"
#include "tests/objects/round_scene.h"

namespace {

using round_test::kFrame;
using round_test::RoundScene;

// Runs the bubble, black hole, sun and shooting star through contacts, pauses and timed motion in
// 1/60 s frames, each test in scenes of its own. Contacts are made by calling touch or hitByRocket
// directly, and the results are read from the body's fields and nodes. What a body tells the
// flight is read from a recorder component that addFlight hangs under the canvas, so a scene has
// to be open before that call. Turning is measured by turnOver and directions in the world by
// worldAxes.
constexpr int kSun = 11, kShootingStar = 13, kBlackHole = 23, kBubbles = 25;

/// Stands in for the flight controller: records the calls the sky bodies send it.
class flightRecorder : public eng::Component {
 public:
  int hitSuns = 0;
  int gravities = 0;
  // The points are kept in a list, so a test can check how many captures were sent as well as
  // where each one was.
  std::vector<eng::Vec2> blackHoleIns;
  eng::Vec2 lastGravity;

  void hitSun() { ++hitSuns; }
  void gravity(eng::Vec2 v) {
    ++gravities;
    lastGravity = v;
  }
  void blackHoleIn(eng::Vec2 v) { blackHoleIns.push_back(v); }

  // The names given here are the message names under which the recorder's methods can be reached.
  // A body's message and its entry here must be spelled alike, or the call is not counted.
  static void describe(eng::Schema<flightRecorder>& s) {
    s.message("hitSun", &flightRecorder::hitSun)
        .message("gravity", &flightRecorder::gravity)
        .message("blackHoleIn", &flightRecorder::blackHoleIn);
  }
};
PLOMET_COMPONENT(flightRecorder);

// The canvas is looked up in the running engine, so a RoundScene must be alive. The result is null
// if there is no canvas, and the recorder belongs to that scene and must not be used after it.
flightRecorder* addFlight() {
  eng::Node* canvas = eng::runtime().scenes.find("Canvas");
  if (!canvas) return nullptr;
  eng::Node* flight = canvas->createChild(std::string(kFlightNodeName));
  return flight->addComponent<flightRecorder>();
}

float zAngle(const eng::Node* n) { return n->localEulerAngles().z; }

TEST(SkyBubble, PopSwellsShrinksAndAsksForRemovalAfterTwoTenths) {
  RoundScene scene;
  ASSERT_TRUE(scene.opened);
  auto* bubble = scene.make<Bubble>(kBubbles, 2);
  ASSERT_NE(bubble, nullptr);
  ASSERT_NE(bubble->image, nullptr);
  const auto idleLook = bubble->image->sprite;
  EXPECT_EQ(idleLook, bubble->looks[2]);
  bubble->touch(nullptr);
  scene.frames(1);  // the pop begins: popped look, scale 0
  EXPECT_EQ(bubble->state, Bubble::kSwell);
  EXPECT_EQ(bubble->image->sprite, bubble->poppedLooks[2]);
  EXPECT_FLOAT_EQ(bubble->node()->localScale().x, 0.0f);
  scene.frames(3);  // half the swell
  EXPECT_NEAR(bubble->node()->localScale().x, 0.75f, 0.01f);
  // Three and nine frames make twelve, or 0.2 s. Adding up 1/60 s steps can land just before or
  // just after that time, so the next check accepts both, as long as removal is not requested
  // before the bubble is gone.
  scene.frames(9);  // 0.2 s after the pop began: the shrink is at its end or one frame short
  EXPECT_FALSE(bubble->removalRequested && bubble->state != Bubble::kGone);
  scene.frames(1);
  EXPECT_EQ(bubble->state, Bubble::kGone);
  EXPECT_TRUE(bubble->removalRequested);
  EXPECT_NEAR(bubble->node()->localScale().x, 0.0f, 1e-4f);
}

TEST(SkyBubble, TouchRestartsAPopButARocketHitOnlyStartsOne) {
  struct Case {
    std::string name;
    bool secondIsTouch;
    int expectedMode;  // after the second contact and one frame
  };
  const std::vector<Case> cases = {
      {"a second touch starts the pop over", true, Bubble::kSwell},
      {"a rocket hit while popping changes nothing", false, Bubble::kShrink},
  };
  for (const Case& c : cases) {
    RoundScene scene;
    auto* bubble = scene.make<Bubble>(kBubbles, 0);
    ASSERT_NE(bubble, nullptr);
    bubble->hitByRocket(nullptr, {}, 100);
    // Seven frames after the start frame are about 0.117 s, late enough for the swell to be over
    // and early enough for the shrink still to be running.
    scene.frames(1 + 7);  // into the shrink
    ASSERT_EQ(bubble->state, Bubble::kShrink) << c.name;
    if (c.secondIsTouch) bubble->touch(nullptr);
    else
      bubble->hitByRocket(nullptr, {}, 100);
    // One frame is enough to tell the two apart: a touch brings the bubble back to the swell,
    // while a hit leaves it shrinking.
    scene.frames(1);
    EXPECT_EQ(bubble->state, c.expectedMode) << c.name;
    EXPECT_FALSE(bubble->removalRequested) << c.name;
  }
}

TEST(SkyBubble, SubNumberPicksLookModuloFiveAndIsWrittenBack) {
  struct Case {
    int no2;
    int look;
  };
  // With five looks, 7 becomes 2. The reduced number must also stand in variant, so that a reader
  // of the number gets the look that is shown.
  for (const Case& c : std::vector<Case>{{0, 0}, {4, 4}, {7, 2}}) {
    RoundScene scene;
    auto* bubble = scene.make<Bubble>(kBubbles, c.no2);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->look, c.look) << c.no2;
    EXPECT_EQ(bubble->variant, c.look) << c.no2;
    EXPECT_EQ(bubble->image->sprite, bubble->looks[c.look]) << c.no2;
  }
}

TEST(SkyBlackHole, SwallowsOnceAndKeepsPullingEveryFrame) {
  RoundScene scene;
  ASSERT_TRUE(scene.opened);
  flightRecorder* flight = addFlight();
  ASSERT_NE(flight, nullptr);
  auto* hole = scene.make<BlackHole>(kBlackHole, -1, {120, -40});
  ASSERT_NE(hole, nullptr);
  // The two hits come from different points, yet one capture is recorded, and it carries the
  // hole's own place (120, -40) rather than a hit point. No frame runs before the check, so the
  // message is sent within the call.
  hole->hitByRocket(nullptr, {100, -40}, 300);
  hole->hitByRocket(nullptr, {110, -40}, 300);
  ASSERT_EQ(flight->blackHoleIns.size(), 1u);
  EXPECT_EQ(flight->blackHoleIns[0].x, 120);
  EXPECT_EQ(flight->blackHoleIns[0].y, -40);
  // Counting from here leaves out pulls sent earlier. Five frames must then add exactly five,
  // which also shows that the pull goes on after the capture.
  const int before = flight->gravities;
  scene.frames(5);
  EXPECT_EQ(flight->gravities - before, 5);
  EXPECT_EQ(flight->lastGravity.x, 120);
  EXPECT_EQ(flight->blackHoleIns.size(), 1u);
}

TEST(SkyBlackHole, PausedItNeitherTurnsNorPulls) {
  RoundScene scene;
  flightRecorder* flight = addFlight();
  auto* hole = scene.make<BlackHole>(kBlackHole);
  ASSERT_NE(hole, nullptr);
  // A few running frames come first, so the pause is tested on a hole that is already at work.
  scene.frames(3);
  hole->setRunning(false);
  const int pulls = flight->gravities;
  const float angle = zAngle(hole->node());
  scene.frames(10);
  EXPECT_EQ(flight->gravities, pulls);
  EXPECT_FLOAT_EQ(zAngle(hole->node()), angle);
}

/// Degrees turned over `frames` frames, unwrapped for small steps.
float turnOver(RoundScene& scene, eng::Node* n, int frames) {
  float total = 0;
  for (int i = 0; i < frames; ++i) {
    const float a = zAngle(n);
    scene.frames(1);
    float d = zAngle(n) - a;
    // A turn from 359 to 1 reads as -358, and adding 360 gives the true 2. This works while one
    // frame turns less than half a circle, and it is why the angle is summed frame by frame
    // instead of comparing the two ends.
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    total += d;
  }
  return total;
}

TEST(SkyTurners, TouchTriplesTheTurnForTouchTimeAndATouchRestartsIt) {
  RoundScene scene;
  auto* sun = scene.make<Sun>(kSun);
  auto* hole = scene.make<BlackHole>(kBlackHole);
  ASSERT_NE(sun, nullptr);
  ASSERT_NE(hole, nullptr);
  struct Body {
    std::string name;
    SpaceObject* obj;
    float rate;
    float touchTime;
  };
  // The speeds and times are copied before the first touch, so the expected turn is based on the
  // resting rate even if a touch were to change the body's own value.
  for (const Body& b : std::vector<Body>{{"sun", sun, sun->turnSpeed, sun->touchTime},
                                         {"black hole", hole, hole->turnSpeed, hole->touchTime}}) {
    // Six frames are 0.1 s, so a body at rest turns by a tenth of its rate, and by three tenths
    // once it has been touched.
    EXPECT_NEAR(turnOver(scene, b.obj->node(), 6), b.rate * 6 * kFrame, 0.05f) << b.name;
    b.obj->touch(nullptr);
    EXPECT_NEAR(turnOver(scene, b.obj->node(), 6), 3 * b.rate * 6 * kFrame, 0.05f) << b.name;
    // A touch while excited restarts the countdown without a faster turn.
    b.obj->touch(nullptr);
    const int excitedFrames = static_cast<int>(b.touchTime / kFrame);
    // Measuring stops two frames before the touch time ends, so rounding cannot let a slow frame
    // in. The four frames after it step past the end before the resting rate is measured again.
    EXPECT_NEAR(turnOver(scene, b.obj->node(), excitedFrames - 2), 3 * b.rate * (excitedFrames - 2) * kFrame, 0.5f)
        << b.name;
    scene.frames(4);
    EXPECT_NEAR(turnOver(scene, b.obj->node(), 6), b.rate * 6 * kFrame, 0.05f) << b.name;
  }
}

TEST(SkySun, FlareStaysInItsRangeAndReachesTheTouchPeakOnlyWhenExcited) {
  RoundScene scene;
  auto* sun = scene.make<Sun>(kSun);
  ASSERT_NE(sun, nullptr);
  ASSERT_NE(sun->flare, nullptr);
  // Returns the largest flare scale seen over the given frames and checks on each one that the
  // flare has not dropped below its minimum.
  auto maxFlareOver = [&](int frames) {
    float top = 0;
    for (int i = 0; i < frames; ++i) {
      scene.frames(1);
      const float x = sun->flare->localScale().x;
      EXPECT_GE(x, sun->flareMin.x - 1e-4f);
      top = std::max(top, x);
    }
    return top;
  };
  // One flareTime holds a full swell, so the largest value must be the ordinary peak. After the
  // touch the same measurement, taken one frame short of touchTime, must reach the higher one.
  const int oneSwell = static_cast<int>(sun->flareTime / kFrame);
  EXPECT_NEAR(maxFlareOver(oneSwell), sun->flareMax.x, 0.01f);
  sun->touch(nullptr);
  EXPECT_NEAR(maxFlareOver(static_cast<int>(sun->touchTime / kFrame) - 1), sun->flareExcited.x,
              0.01f);
  EXPECT_EQ(sun->node()->localScale().x, 1.0f);  // only the flare scales
}

TEST(SkySun, RocketHitBurnsTheRocketEveryTimeAndTouchDoesNot) {
  RoundScene scene;
  flightRecorder* flight = addFlight();
  auto* sun = scene.make<Sun>(kSun);
  ASSERT_NE(sun, nullptr);
  sun->touch(nullptr);
  EXPECT_EQ(flight->hitSuns, 0);
  sun->hitByRocket(nullptr, {}, 100);
  sun->hitByRocket(nullptr, {}, 100);
  // Two hits give two messages, unlike the black hole, which reports a capture once. The touch
  // before them added none.
  EXPECT_EQ(flight->hitSuns, 2);
}

TEST(SkyShootingStar, SweepsAQuarterFromACornerThenFadesAndEnds) {
  RoundScene scene;
  ASSERT_TRUE(scene.opened);
  // The place asked for, (300, 300), is not used: the star stands at a corner of the 750 by 1334
  // panel, at x 375 or -375.
  auto* star = scene.make<ShootingStar>(kShootingStar, 0, {300, 300});
  ASSERT_NE(star, nullptr);
  ASSERT_NE(star->collider, nullptr);
  const eng::Vec2 at = star->node()->anchoredPosition();
  EXPECT_EQ(std::abs(at.x), 375);
  EXPECT_EQ(at.y, -667);
  // The collider sits on an arm of about 765 units, which is the distance from the corner to the
  // middle of the panel.
  EXPECT_NEAR(star->collider->node()->localPosition().x, std::hypot(375.0f, 667.0f), 0.01f);
  EXPECT_FLOAT_EQ(star->collider->radius, star->face->node()->rectSize().x / 2);
  const float startZ = star->angle;
  EXPECT_EQ(startZ, star->fromRight ? 80 : 100);
  EXPECT_EQ(star->scrollBy({50, 50}).x, at.x);  // it keeps its screen place
  int frames = 0;
  // The limit of 1000 frames ends the loop if the sweep does not finish, and the check of the
  // sweep time then fails.
  while (!star->swept && frames < 1000) {
    scene.frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames * kFrame, star->sweepTime, 1.5f * kFrame);
  EXPECT_NEAR(star->angle - startZ, star->turnSign * 90, 1.0f);
  scene.frames(30);  // half-way through the fade, every image at the same alpha
  EXPECT_FALSE(star->hasEnded());
  for (eng::Image* img : star->fadingImages) EXPECT_NEAR(img->color.a, 0.5f, 0.02f);
  // This makes 59 frames of fading, just under one second. The two frames after it make 61, so the
  // end is checked on both sides of the mark without relying on the exact frame.
  scene.frames(29);
  EXPECT_FALSE(star->hasEnded());
  scene.frames(2);  // the fade lasts one second
  EXPECT_TRUE(star->hasEnded());
  EXPECT_FALSE(star->collider->enabled());
  const float endZ = star->angle;
  scene.frames(5);
  EXPECT_EQ(star->angle, endZ);  // an ended star stands still
}

/// Where a node's local x and y axes point in the world, and where it stands.
struct WorldAxes {
  eng::Vec2 x, y, at;
};
// Subtracting the transformed origin takes the node's position out of the axes, and normalizing
// takes out its scale. A mirrored node still shows, as one of its axes points the other way.
WorldAxes worldAxes(const eng::Node& n) {
  const eng::Mat4 m = n.worldMatrix();
  const eng::Vec3 o = m.transformPoint({0, 0, 0});
  const eng::Vec3 x = m.transformPoint({1, 0, 0}) - o, y = m.transformPoint({0, 1, 0}) - o;
  return {eng::Vec2{x.x, x.y}.normalized(), eng::Vec2{y.x, y.y}.normalized(), {o.x, o.y}};
}

TEST(SkyShootingStar, TheFaceStaysUprightWhileTheTailTrailsThePath) {
  std::set<bool> directions;
  // Attempts go on until a star has come from each side, with 40 as the limit. The check after the
  // loop fails if one side did not turn up.
  for (int attempt = 0; attempt < 40 && directions.size() < 2; ++attempt) {
    RoundScene scene;
    // Every scene starts from the same seed: draw on, so that the coin falls both ways.
    for (int i = 0; i < attempt; ++i) eng::runtime().random();
    auto* star = scene.make<ShootingStar>(kShootingStar, 0);
    ASSERT_NE(star, nullptr);
    // The insert reports false for a side that has already been tested, so each side is examined
    // once.
    if (!directions.insert(star->fromRight).second) continue;
    SCOPED_TRACE(star->fromRight ? "from the right" : "from the left");
    eng::Node* face = star->face->node();
    eng::Node* tail = star->node()->find("star/tail");
    ASSERT_NE(tail, nullptr);
    ASSERT_NE(face, star->collider->node()) << "the face has a node of its own";
    for (int step = 0; step < 6; ++step) {
      // The place is taken one frame earlier, so that the difference gives the direction of travel
      // at this moment.
      const eng::Vec2 before = worldAxes(*star->collider->node()).at;
      scene.frames(1);
      const WorldAxes f = worldAxes(*face);
      EXPECT_NEAR(f.x.x, 1, 1e-3f) << "frame " << step * 25;
      EXPECT_NEAR(f.y.y, 1, 1e-3f) << "upright and unmirrored, frame " << step * 25;
      const eng::Vec2 moving = (worldAxes(*star->collider->node()).at - before).normalized();
      const eng::Vec2 toTail =
          (worldAxes(*tail).at - worldAxes(*star->collider->node()).at).normalized();
      // Both directions have length one, so this sum is the cosine of the angle between them.
      // Below -0.95 they are more than about 161 degrees apart, which puts the tail almost
      // straight behind.
      EXPECT_LT(moving.x * toTail.x + moving.y * toTail.y, -0.95f) << "the tail trails, frame " << step * 25;
      // With the single frame above, each step takes 25 frames, so the checks fall at 0, 25 and so
      // on up to 125.
      scene.frames(24);
    }
  }
  EXPECT_EQ(directions.size(), 2u);
}

TEST(SkyImgRoll, TurnsSteadilyAndPausesWithItsOwner) {
  RoundScene scene;
  auto* sun = scene.make<Sun>(kSun);
  ASSERT_NE(sun, nullptr);
  eng::Node* face = sun->node()->find("face");
  ASSERT_NE(face, nullptr);
  auto* roll = face->addComponent<ImageSpin>();
  roll->turnSpeed = 30;
  scene.frames(1);  // start finds the owner
  EXPECT_EQ(roll->owner, sun);
  // The angle read is the face's own local one, so the sun's turning does not count. At 30 degrees
  // per second, six frames give 3 degrees.
  const float before = turnOver(scene, face, 6);
  EXPECT_NEAR(before, 30 * 6 * kFrame, 0.05f);
  // The pause is set on the sun, not on the spin, and the face must stop because its owner has.
  sun->setRunning(false);
  EXPECT_NEAR(turnOver(scene, face, 6), 0.0f, 1e-4f);
}

}  // namespace
