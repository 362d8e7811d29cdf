// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/sun.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/runtime/runtime.h"
#include "objects/flight_messages.h"
#include "objects/image_spin.h"

namespace {

constexpr int kSoundTouch = 0, kSoundHit = 1;

}  // namespace

void Sun::describe(eng::Schema<Sun>& s) {
  describeBase(s);
  s.field("imgFlare", &Sun::imgFlare)
      .field("minV3", &Sun::minV3)
      .field("maxV3", &Sun::maxV3)
      .field("touchV3", &Sun::touchV3)
      .field("intervalTime", &Sun::intervalTime)
      .field("rollZperTime", &Sun::rollZperTime)
      .field("isRandomDirection", &Sun::isRandomDirection)
      .field("touchTime", &Sun::touchTime);
}
PLOMET_COMPONENT(Sun);

void Sun::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::Init(s, parent, pos);
  sz = {1, 1, 1};
  if (imgFlare) imgFlare->setLocalScale(sz);
  que = eng::Quat{};
  rollZperTime = randomRollDirection(rollZperTime, isRandomDirection);
}

void Sun::touch(eng::Collider*) {
  if (scrInfo) scrInfo->PlayOneShot(soundNo, kSoundTouch);
  tm = touchTime;
}

void Sun::objHit(eng::Collider*, eng::Vec2, float) {
  if (scrInfo) scrInfo->PlayOneShot(soundNo, kSoundHit);
  flightHitSun();
}

void Sun::frameStep() {
  if (!isRun) return;
  const float dt = eng::gameTime().deltaTime;
  const bool excited = tm > 0;
  if (excited) tm -= dt;
  const float rate = excited ? kExcitedRate : 1;
  const eng::Vec3 peak = excited ? touchV3 : maxV3;
  float f = 0;
  if (intervalTime > 0) {
    const double phase = rate * std::numbers::pi * eng::gameTime().time / intervalTime;
    f = std::min(1.0f, static_cast<float>(std::abs(std::sin(phase))));
  }
  sz = minV3 + (peak - minV3) * f;
  if (imgFlare) imgFlare->setLocalScale(sz);
  que = que * eng::Quat::fromEulerDegrees({0, 0, rollZperTime * rate * dt});
  myRect->setLocalRotation(que);
}
