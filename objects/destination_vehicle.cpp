// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/destination_vehicle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/angles.h"
#include "engine/runtime/runtime.h"
#include "objects/spawner.h"

namespace {

// Provides the steps of a journey: a cruise, a spiral in to a destination the spawner makes, and a
// circle around it. startJourney sets the countdowns, makeDestination turns pos from a place in
// the layer into an offset from the destination, and spiralStep and circleStep then rotate that
// offset. makeDestination leaves mode alone, so the caller must move it past kCruise for scrollBy
// to add the destination's place back.
eng::Vec2 onCircle(float deg, float r) {
  const float a = deg * std::numbers::pi_v<float> / 180;
  return eng::Vec2{std::cos(a), std::sin(a)} * r;
}

}  // namespace

eng::Vec2 DestinationVehicle::destination() const {
  if (eng::Node* t = destination_.get()) return t->anchoredPosition();
  return lastDestination_;
}

float DestinationVehicle::destinationHeight(bool& isObject) const {
  isObject = false;
  eng::Node* t = destination_.get();
  if (!t) return 0;
  if (auto* obj = t->getComponent<SpaceObject>()) {
    isObject = true;
    return obj->getSize().y;
  }
  return t->rectSize().y;
}

void DestinationVehicle::startJourney(float startSpeed) {
  stageTime = uniform(cruiseTimeMin, cruiseTimeMax);
  speedChangeIn = uniform(speedChangeMin, speedChangeMax);
  stopLeft = 0;
  speedShare = startSpeed;
  mode = kCruise;
}

void DestinationVehicle::speedChange(float dt) {
  if (mode > kSpiral) return;
  speedChangeIn -= dt;
  if (speedChangeIn > 0) return;
  speedShare = kSpeedMin + uniform(0, kSpeedSpread);
  speedChangeIn = uniform(speedChangeMin, speedChangeMax);
}

void DestinationVehicle::makeDestination(int look) {
  spiralTime = kSpiralTime;
  spiralRadius = kSpiralStartRadius;
  angle = kSpiralStartAngle;
  // A negative look uses entry 0. A look past the end of a list falls back to number 0 and
  // sub-number -1.
  const std::size_t i = static_cast<std::size_t>(std::max(look, 0));
  const int no = i < destinations.size() ? destinations[i] : 0;
  const int no2 = i < destinationVariants.size() ? destinationVariants[i] : -1;
  // Worked out while pos is still a place in the layer; the last line of this method replaces it
  // with an offset.
  const eng::Vec2 at = pos + eng::Vec2{0, -kSpiralStartRadius};
  destinationRect = screenInfo && screenInfo->csObjCtrl
                        ? screenInfo->csObjCtrl->makeObjectRect(no, no2, at, true)
                        : nullptr;
  destination_ = destinationRect;
  lastDestination_ = at;
  landingAngle = uniform(0, 360);
  radius = kSpiralStartRadius;
  // At 90 degrees the offset is about (0, 5000). Added to a destination 5000 below, it gives the
  // vehicle's old place, so nothing jumps.
  pos = onCircle(kSpiralStartAngle, kSpiralStartRadius);
}

bool DestinationVehicle::circleStep(float dt) {
  const float v = speed();
  // Degrees per second that hold the travel speed: 360 over the time of one lap. At radius 100 and
  // speed 314 a lap takes about 2 s, which gives 180. A zero radius or speed gives no turn instead
  // of a division by zero.
  const float w = radius > 0 && v > 0 ? 360 / (2 * std::numbers::pi_v<float> * radius / v) : 0;
  const float before = Angles::wrap180(angle - landingAngle);
  angle += turnSign * w * dt;
  const float after = Angles::wrap180(angle - landingAngle);
  previousPos = pos;
  pos = onCircle(angle, radius);
  direction = pos - previousPos;
  // The landing angle is crossed when the wrapped difference changes sign near zero, as from -3 to
  // 2. The 90 degree limit rejects the flip on the far side, as from 179 to -179.
  return std::fabs(before) <= 90 && std::fabs(after) <= 90 && (before < 0) != (after < 0);
}

bool DestinationVehicle::spiralStep(float dt) {
  stageTime += dt;
  radius = spiralRadius + (reachRadius - spiralRadius) * eng::clamp01(stageTime / spiralTime);
  // The landing-angle answer is ignored here, because only time ends the spiral.
  circleStep(dt);
  if (stageTime < spiralTime) return false;
  radius = reachRadius;
  return true;
}

void DestinationVehicle::touchStop() { stopLeft = stopLeft > 0 ? 0 : kStopTime; }

eng::Vec2 DestinationVehicle::scrollBy(eng::Vec2 v) {
  if (eng::Node* t = destination_.get())
    lastDestination_ = t->anchoredPosition();
  else if (mode >= kSpiral)
    lastDestination_ -= v;  // the destination went; its place still moves
  if (mode <= kCruise) {
    pos -= v;
    return pos;
  }
  return destination() + pos;
}

void DestinationVehicle::beforeRemoval() {
  if (eng::Node* t = destination_.get()) {
    if (auto* obj = t->getComponent<SpaceObject>()) obj->exemptFromRemoval = false;
  }
}
