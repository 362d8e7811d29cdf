// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/vehicle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "base/angles.h"
#include "base/random_order.h"
#include "engine/runtime/runtime.h"

namespace {

// Steers a vehicle through shared state: enterFromSide sets pos, direction and the time without
// turns, and cruise then moves pos along direction and sometimes rotates it. The bob is kept apart
// in bobOffset, so it never adds up in the path. The facing helpers work on a node's rotation and
// scale and leave pos and direction alone.
constexpr float kMinDirectionLength = 1e-5f;

}  // namespace

float Vehicle::uniform(float a, float b) {
  std::uniform_real_distribution<float> d(std::min(a, b), std::max(a, b));
  return d(eng::runtime().random);
}

eng::Quat Vehicle::facing(eng::Vec2 v) {
  return eng::Quat::fromEulerDegrees({0, 0, Angles::degreesOf(v) - 180});
}

eng::Vec2 Vehicle::turned(eng::Vec2 v, float deg) {
  const float r = deg * std::numbers::pi_v<float> / 180;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Entry and travel angles have opposite signs, so the vehicle crosses the field. Steering up at
// {0, 1} and entering from the right, it starts towards about {0.94, 0.34} and travels along {-1,
// 0}.
void Vehicle::enterFromSide(float diagonal) {
  const bool fromRight = uniform(0, 1) < 0.5f;
  const float entry = fromRight ? -kEntryAngle : kEntryAngle;
  const float travel = fromRight ? kTravelAngle : -kTravelAngle;
  const eng::Vec2 steer = screenInfo ? screenInfo->rocketVecV2 : eng::Vec2{0, 1};
  const eng::Vec2 e = turned(steer, entry);
  // The added diagonal moves the start further out along the entry direction, leaving room for the
  // rectangle at any rotation.
  pos = (screenInfo ? screenInfo->getOutRange(e, {}) : eng::Vec2{}) + e * diagonal;
  const eng::Vec2 t = turned(steer, travel);
  direction = t.length() > kMinDirectionLength ? t.normalized() : eng::Vec2{};
  noTurnTime = kNoTurnTime;
}

float Vehicle::speed() const { return (screenInfo ? screenInfo->moveSpeedDeb : 0) * speedShare; }

void Vehicle::cruise(float dt, float turnOdds, float turnMin, float turnMax) {
  pos += direction * (speed() * dt);
  if (noTurnTime > 0) {
    noTurnTime -= dt;
    return;
  }
  if (uniform(0, 1) * turnOdds >= 1) return;
  // Rotating keeps the length, so direction stays a unit vector and the speed does not change.
  direction = turned(direction, RandomOrder::signedRange(turnMin, turnMax));
}

void Vehicle::bob(float share) {
  // A bobTime of 0 or less counts as 1 second, which avoids dividing by zero.
  const double period = bobTime > 0 ? bobTime : 1;
  const double phase = 2 * std::numbers::pi * eng::gameTime().time / period;
  bobOffset = {0, bobHeight * share * static_cast<float>(std::sin(phase))};
}

void Vehicle::faceTowards(eng::Node* n, eng::Vec2 v, float dt) const {
  if (!n || v.length() <= kMinDirectionLength) return;
  // A frame of 0.02 seconds takes 6 percent of the remaining turn. The clamp stops a frame longer
  // than a third of a second from turning past the target.
  n->setLocalRotation(eng::Quat::nlerp(n->localRotation(), facing(v), std::clamp(kFaceRate * dt, 0.0f, 1.0f)));
}

void Vehicle::keepUpright(eng::Node* n) {
  if (!n) return;
  const eng::Vec3 front = n->localRotation().rotate({-1, 0, 0});
  const eng::Vec3 scale = n->localScale();
  // The sign is put on the absolute value, so calling this every frame does not flip the picture
  // back and forth.
  n->setLocalScale({scale.x, front.x > 0 ? -std::fabs(scale.y) : std::fabs(scale.y), scale.z});
}
