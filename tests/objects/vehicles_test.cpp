// SPDX-License-Identifier: GPL-3.0-or-later
// The vehicles on their real templates: the entry from the side, the saucer's spin, the car's
// spiral and landing on the destination it made, the train's coupled cars and its smoke.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "objects/saucer.h"
#include "objects/rocket_car.h"
#include "objects/rocket_train.h"
#include "objects/train_smoke.h"
#include "tests/objects/spawner_scene.h"

namespace {

using round_test::kFrame;

// Vehicles are made by number in a SpawnerScene, then driven by running frames and calling touch,
// with their fields read directly. To reach a late stage quickly, tests shorten stageTime or set
// mode by hand, and they raise noTurnTime to keep the vehicle's own turns out of the way. The car
// test follows the whole order of modes, kSpiral, kCircle, kApproach and kArrived, while the train
// tests check the geometry between neighbouring cars and the states of the smoke.
constexpr int kSaucer = 14, kCar = 15, kTrain = 16;
using VehicleScene = round_test::SpawnerScene;

float degOf(eng::Vec2 v) { return std::atan2(v.y, v.x) * 180 / 3.14159265f; }

TEST(VehicleEntry, FromJustOffASideCrossingAtRightAnglesToTheSteering) {
  struct Case {
    const char* name;
    eng::Vec2 steer;
  };
  for (const Case& c : {Case{"untouched steering (0, 1)", {0, 1}}, Case{"steered up and left", {-0.6f, 0.6f}}}) {
    VehicleScene scene;
    // Steering has to be set before make, because the vehicle's entry side and direction are
    // worked out from it.
    scene.info.rocketVecV2 = c.steer;
    int fromRight = 0, fromLeft = 0;
    // The side differs from round to round, so enough rounds are run for both counters to fill.
    for (int round = 0; round < 16; ++round) {
      auto* ufo = scene.make<Saucer>(kSaucer, 0, {300, 300});
      ASSERT_NE(ufo, nullptr);
      const eng::Vec2 s = c.steer.normalized();
      // The travel direction is the steering turned a quarter either way.
      EXPECT_NEAR(ufo->direction.dot(s), 0, 1e-4f) << c.name;
      EXPECT_NEAR(ufo->direction.length(), 1, 1e-4f) << c.name;
      // It starts 70 degrees off the steering, on the side it travels away from.
      const float off = std::remainder(degOf(ufo->pos) - degOf(s), 360.0f);
      // off is negative clockwise of the steering, which is to the right when steering up. The
      // counters below sort the rounds by that sign.
      EXPECT_NEAR(std::fabs(off), 70, 0.5f) << c.name;
      EXPECT_LT(ufo->pos.dot(ufo->direction), 0) << c.name << ": it heads across, not away";
      (off < 0 ? fromRight : fromLeft) += 1;
      // Just off the play field: outside it by at most the saucer's diagonal times the steering.
      const eng::Vec2 p = ufo->pos;
      // The field reaches 375 to each side and 667 up and down, half of the 1334 height. Being
      // past one of the edges is enough.
      EXPECT_TRUE(std::fabs(p.x) >= 375 || std::fabs(p.y) >= 667) << c.name;
      const float beyond = ufo->node()->rectSize().length() * c.steer.length() + 10;
      EXPECT_LT(std::fabs(p.x) - 375, beyond) << c.name;
      // With the steering straight up, 70 degrees off it meets the side edge at about 375 / tan 70
      // = 136 above the middle, hence the range checked here.
      if (c.steer == eng::Vec2{0, 1}) {
        EXPECT_NEAR(std::fabs(ufo->direction.x), 1, 1e-5f) << "crosses horizontally";
        EXPECT_GT(p.y, 0) << "a little above the middle";
        EXPECT_LT(p.y, 667) << "a little above the middle";
      }
      ufo->node()->destroy();
    }
    EXPECT_GT(fromRight, 0) << c.name;
    EXPECT_GT(fromLeft, 0) << c.name;
  }
}

TEST(VehicleSaucer, TouchesSpeedTheSpinAndItSettlesUpright) {
  VehicleScene scene;
  auto* ufo = scene.make<Saucer>(kSaucer);
  ASSERT_NE(ufo, nullptr);
  ufo->touch(nullptr);
  EXPECT_FLOAT_EQ(ufo->spinSpeed, 1.5f);
  scene.frames(10);
  ufo->touch(nullptr);
  ufo->touch(nullptr);
  // Each touch adds half a turn a second: 1.5 after the first, 2.5 after two more. Three further
  // touches would reach 4.0 but are held at 3.0.
  EXPECT_FLOAT_EQ(ufo->spinSpeed, 2.5f);
  scene.frames(1);
  // The spin may go either way, so only its size is compared: 360 * 2.5 / 60 is 15 degrees in a
  // sixtieth of a second.
  EXPECT_NEAR(std::fabs(ufo->turnThisFrame), 360 * 2.5f * kFrame, 1e-3f);
  for (int i = 0; i < 3; ++i) ufo->touch(nullptr);
  EXPECT_FLOAT_EQ(ufo->spinSpeed, 3.0f) << "never faster than three turns a second";
  scene.frames(static_cast<int>(Saucer::kSpinTime * 60) + 2);
  EXPECT_FLOAT_EQ(ufo->spinSpeed, 1.0f);
  scene.frames(60 * 12);
  EXPECT_EQ(ufo->spinSign, 0);
  // Whole turns are taken out, so an angle of 360 counts as upright too.
  EXPECT_NEAR(std::remainder(ufo->node()->localEulerAngles().z, 360.0f), 0, 1e-3f);
}

TEST(VehicleCar, SpiralsToItsReachRadiusLandsAtTheLandingAngleAndFreesItsDestination) {
  VehicleScene scene;
  auto* car = scene.make<RocketCar>(kCar, 3);
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->variant, 3);
  // Half a frame is left, so a single frame ends the cruise and starts the spiral.
  car->stageTime = kFrame / 2;
  car->noTurnTime = 100;  // a straight cruise
  scene.frames(1);
  ASSERT_EQ(car->mode, DestinationVehicle::kSpiral);
  ASSERT_NE(car->destinationRect, nullptr);
  auto* target = car->destinationRect->getComponent<SpaceObject>();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->catalogNo, car->destinations[3]);
  // The car steers by this object's rect, so the spawner must not remove it meanwhile.
  // beforeRemoval has to lift the exemption again, or the object would outlast its use.
  EXPECT_TRUE(target->exemptFromRemoval);
  const float h = target->getSize().y;
  EXPECT_FLOAT_EQ(car->reachRadius, 2 * h);
  // Half the car's height plus half the destination's puts the two edge to edge.
  EXPECT_FLOAT_EQ(car->landingRadius, car->node()->rectSize().y / 2 + h / 2);
  // The car is where it was: 5000 above its new destination.
  EXPECT_NEAR((car->node()->anchoredPosition() - car->destinationRect->anchoredPosition()).y, 5000,
              30);
  scene.frames(static_cast<int>(DestinationVehicle::kSpiralTime * 60) + 1);
  ASSERT_EQ(car->mode, DestinationVehicle::kCircle);
  EXPECT_FLOAT_EQ(car->radius, car->reachRadius);
  EXPECT_NEAR(car->pos.length(), car->reachRadius, 1) << "the spiral ends on the reach circle";
  // Caps the wait at 3600 frames, so a car that never leaves its circle fails the assertion after
  // the loop instead of hanging the test.
  int frames = 0;
  while (car->mode == DestinationVehicle::kCircle && frames++ < 60 * 60) scene.frames(1);
  ASSERT_EQ(car->mode, DestinationVehicle::kApproach);
  // Compared exactly: the angle has to be set to landingAngle, not merely be within one frame's
  // movement of it.
  EXPECT_EQ(car->angle, car->landingAngle) << "it lands at the landing angle";
  scene.frames(static_cast<int>(RocketCar::kLandingTime * 60) + 2);
  ASSERT_EQ(car->mode, DestinationVehicle::kArrived);
  const eng::Vec2 rel = car->node()->anchoredPosition() - car->destinationRect->anchoredPosition();
  EXPECT_NEAR(rel.length(), car->landingRadius, 0.5f);
  EXPECT_NEAR(std::remainder(degOf(rel) - car->landingAngle, 360.0f), 0, 0.1f);
  // The world scrolls: the landed car stays on its destination.
  scene.spawner->moveObjects({40, -25}, 0, {});
  // The spawner has shifted the destination; the car gets a frame to follow before the gap is
  // measured.
  scene.frames(1);
  EXPECT_NEAR((car->node()->anchoredPosition() - car->destinationRect->anchoredPosition()).length(),
              car->landingRadius, 0.5f);
  car->beforeRemoval();
  EXPECT_FALSE(target->exemptFromRemoval);
}

TEST(VehicleCar, ASecondTouchSetsAStoppedCarGoingAtOnce) {
  VehicleScene scene;
  auto* car = scene.make<RocketCar>(kCar, 4);
  ASSERT_NE(car, nullptr);
  car->touch(nullptr);
  const eng::Vec2 held = car->pos;
  scene.frames(30);
  EXPECT_EQ(car->pos, held);
  car->touch(nullptr);
  EXPECT_EQ(car->stopLeft, 0);
  scene.frames(1);
  EXPECT_NE(car->pos, held);
}

TEST(VehicleCar, SirenVolumeFollowsTheDistanceFromTheMiddle) {
  struct Case {
    float d, volume;
  };
  // The cases follow 1 - d held between 0.1 and 0.7: 0.5 gives 0.5, anything up to 0.3 gives 0.7,
  // and 3 gives 0.1.
  for (const Case& c : {Case{0, 0.7f}, Case{0.29f, 0.7f}, Case{0.3f, 0.7f}, Case{0.5f, 0.5f}, Case{0.9f, 0.1f},
                        Case{3, 0.1f}}) {
    EXPECT_NEAR(RocketCar::sirenVolume(c.d), c.volume, 1e-5f) << c.d;
  }
}

/// Distance from car i to the rear coupling of car i - 1.
float couplingGap(const RocketTrain& t, std::size_t i) {
  const eng::Node* front = t.cars[i - 1];
  // A car faces along its local -x, so going half its length against that direction from its
  // centre finds the rear coupling. i must be at least 1, since car 0 has nothing in front.
  const eng::Vec3 f = front->localRotation().rotate({-1, 0, 0});
  const eng::Vec2 coupling =
      front->anchoredPosition() - eng::Vec2{f.x, f.y} * (t.carLengths[i - 1] / 2);
  return (t.cars[i]->anchoredPosition() - coupling).length();
}

TEST(VehicleTrain, CarsStayCoupledThroughTurnsAndTheSpiral) {
  VehicleScene scene;
  auto* train = scene.make<RocketTrain>(kTrain, 2);
  ASSERT_NE(train, nullptr);
  ASSERT_GE(train->carCount, 3);
  ASSERT_LE(train->carCount, 5);
  ASSERT_EQ(static_cast<int>(train->cars.size()), train->carCount);
  EXPECT_EQ(train->cars.back(), train->lastCar);
  // Long times keep the train from turning or changing stage by itself, so the turns below are the
  // only ones.
  train->noTurnTime = 100;
  train->stageTime = 100;
  // A sharp turn comes every 40 frames, alternately 60 and -45 degrees, so the cars are still
  // swinging from one when the next arrives.
  for (int step = 0; step < 240; ++step) {
    if (step % 40 == 0)
      train->direction = Vehicle::turned(train->direction, step % 80 == 0 ? 60.0f : -45.0f);
    scene.frames(1);
    for (std::size_t i = 1; i < train->cars.size(); ++i) {
      // A car's centre must stay half its own length behind the coupling in front, whatever its
      // angle; a larger gap means it has come loose, a smaller one that it overlaps.
      ASSERT_NEAR(couplingGap(*train, i), train->carLengths[i] / 2, 0.05f)
          << "car " << i << " at frame " << step;
    }
  }
  train->stageTime = kFrame / 2;
  scene.frames(120);
  ASSERT_EQ(train->mode, DestinationVehicle::kSpiral);
  for (std::size_t i = 1; i < train->cars.size(); ++i) {
    EXPECT_NEAR(couplingGap(*train, i), train->carLengths[i] / 2, 0.05f)
        << "car " << i << " in the spiral";
  }
}

TEST(VehicleTrain, ParkedTrainsAnswerEveryTouchWithTheirSound) {
  VehicleScene scene;
  auto* train = scene.make<RocketTrain>(kTrain, 3);
  ASSERT_NE(train, nullptr);
  // Set by hand to skip the journey. A train under way may stop or puff when touched, so many
  // touches are needed to show that a parked one does neither.
  train->mode = DestinationVehicle::kArrived;
  for (int i = 0; i < 20; ++i) {
    train->touch(nullptr);
    EXPECT_EQ(train->stopLeft, 0);
    EXPECT_EQ(train->smoke->status, TrainSmoke::kIdle);
  }
}

TEST(VehicleTrainSmoke, PuffsComeForItsTimeThenEachVanishesAndTheSmokeStops) {
  VehicleScene scene;
  auto* train = scene.make<RocketTrain>(kTrain, 2);
  ASSERT_NE(train, nullptr);
  TrainSmoke* smoke = train->smoke;
  ASSERT_NE(smoke, nullptr);
  ASSERT_GE(smoke->puffCount, 2);
  smoke->startShow();
  for (int i = 0; i < smoke->puffCount; ++i) {
    EXPECT_TRUE(smoke->puffs[i]->node()->activeSelf());
    // Clocks start below zero in even steps so that the puffs follow one another. With four puffs
    // and a puffTime of 2 they would be 0, -0.5, -1 and -1.5.
    EXPECT_NEAR(smoke->puffClocks[i], -smoke->puffTime / smoke->puffCount * i, 1e-5f);
  }
  scene.frames(static_cast<int>(smoke->showTime * 60) + 1);
  // The end of showTime does not hide puffs still on their way; the status stays at kFinishing
  // until they have run out.
  EXPECT_EQ(smoke->status, TrainSmoke::kFinishing);
  scene.frames(static_cast<int>(smoke->puffTime * 60) * 2);
  EXPECT_EQ(smoke->status, TrainSmoke::kIdle);
  for (eng::Image* puff : smoke->puffs) EXPECT_FALSE(puff->node()->activeSelf());
  // A show started during a show starts over.
  smoke->startShow();
  // Lets showClock move off zero, so that the restart has something to reset.
  scene.frames(30);
  smoke->startShow();
  EXPECT_EQ(smoke->showClock, 0);
  EXPECT_EQ(smoke->status, TrainSmoke::kPuffing);
}

}  // namespace
