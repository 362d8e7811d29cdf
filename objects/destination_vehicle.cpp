// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/destination_vehicle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/angles.h"
#include "engine/runtime/runtime.h"
#include "objects/spawner.h"

namespace {

eng::Vec2 onCircle(float deg, float r) {
  const float a = deg * std::numbers::pi_v<float> / 180;
  return eng::Vec2{std::cos(a), std::sin(a)} * r;
}

}  // namespace

eng::Vec2 DestinationVehicle::destination() const {
  if (eng::Node* t = target_.get()) return t->anchoredPosition();
  return lastTarget_;
}

float DestinationVehicle::destinationHeight(bool& isObject) const {
  isObject = false;
  eng::Node* t = target_.get();
  if (!t) return 0;
  if (auto* obj = t->getComponent<SpaceObject>()) {
    isObject = true;
    return obj->getSize().y;
  }
  return t->rectSize().y;
}

void DestinationVehicle::startJourney(float startSpeed) {
  totalTm = uniform(playTimeF, playTimeT);
  uSpeedUpTime = uniform(speedUpTimeF, speedUpTimeT);
  uSpeedWaitTime = 0;
  speedPer = startSpeed;
  mode = kCruise;
}

void DestinationVehicle::speedChange(float dt) {
  if (mode > kSpiral) return;
  uSpeedUpTime -= dt;
  if (uSpeedUpTime > 0) return;
  speedPer = kSpeedMin + uniform(0, kSpeedSpread);
  uSpeedUpTime = uniform(speedUpTimeF, speedUpTimeT);
}

void DestinationVehicle::makeDestination(int look) {
  pointReachTime = kSpiralTime;
  pointR = kSpiralStartRadius;
  pointDeg = kSpiralStartAngle;
  const std::size_t i = static_cast<std::size_t>(std::max(look, 0));
  const int no = i < endOfPoint.size() ? endOfPoint[i] : 0;
  const int no2 = i < endOfPoint2.size() ? endOfPoint2[i] : -1;
  const eng::Vec2 at = pos + eng::Vec2{0, -kSpiralStartRadius};
  targetPos = scrInfo && scrInfo->csObjCtrl ? scrInfo->csObjCtrl->makeObjectFromOuter(no, no2, at, true) : nullptr;
  target_ = targetPos;
  lastTarget_ = at;
  pointReachDeg = uniform(0, 360);
  uR = kSpiralStartRadius;
  pos = onCircle(kSpiralStartAngle, kSpiralStartRadius);
}

bool DestinationVehicle::circleStep(float dt) {
  const float v = speed();
  const float w = uR > 0 && v > 0 ? 360 / (2 * std::numbers::pi_v<float> * uR / v) : 0;
  const float before = Angles::wrap180(pointDeg - pointReachDeg);
  pointDeg += pointAdd * w * dt;
  const float after = Angles::wrap180(pointDeg - pointReachDeg);
  posBk = pos;
  pos = onCircle(pointDeg, uR);
  vec = pos - posBk;
  return std::fabs(before) <= 90 && std::fabs(after) <= 90 && (before < 0) != (after < 0);
}

bool DestinationVehicle::spiralStep(float dt) {
  totalTm += dt;
  uR = pointR + (pointReachLength - pointR) * eng::clamp01(totalTm / pointReachTime);
  circleStep(dt);
  if (totalTm < pointReachTime) return false;
  uR = pointReachLength;
  return true;
}

void DestinationVehicle::touchStop() { uSpeedWaitTime = uSpeedWaitTime > 0 ? 0 : kStopTime; }

eng::Vec2 DestinationVehicle::addPosition(eng::Vec2 v) {
  if (eng::Node* t = target_.get()) lastTarget_ = t->anchoredPosition();
  else if (mode >= kSpiral) lastTarget_ -= v;  // the destination went; its place still moves
  if (mode <= kCruise) {
    pos -= v;
    return pos;
  }
  return destination() + pos;
}

void DestinationVehicle::MyDestroy() {
  if (eng::Node* t = target_.get()) {
    if (auto* obj = t->getComponent<SpaceObject>()) obj->isDestroyDisable = false;
  }
}
