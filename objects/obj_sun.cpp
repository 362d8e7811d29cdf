// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/obj_sun.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/runtime/runtime.h"
#include "objects/flight_messages.h"
#include "objects/img_roll.h"

namespace {

// Turns the sun and pulses its flare from one frame step. A touch fills the countdown tm, which
// the step drains and reads to choose the rate and the flare's peak; a rocket hit plays its sound
// and calls flightHitSun without changing that countdown.
constexpr int kSoundTouch = 0, kSoundHit = 1;

}  // namespace

void obj_sun::describe(eng::Schema<obj_sun>& s) {
  describeBase(s);
  s.field("imgFlare", &obj_sun::imgFlare)
      .field("minV3", &obj_sun::minV3)
      .field("maxV3", &obj_sun::maxV3)
      .field("touchV3", &obj_sun::touchV3)
      .field("intervalTime", &obj_sun::intervalTime)
      .field("rollZperTime", &obj_sun::rollZperTime)
      .field("isRandomDirection", &obj_sun::isRandomDirection)
      .field("touchTime", &obj_sun::touchTime);
}
PLOMET_COMPONENT(obj_sun);

void obj_sun::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  objBase::Init(s, parent, pos);
  sz = {1, 1, 1};
  if (imgFlare) imgFlare->setLocalScale(sz);
  que = eng::Quat{};
  rollZperTime = randomRollDirection(rollZperTime, isRandomDirection);
}

void obj_sun::touch(eng::Collider*) {
  if (scrInfo) scrInfo->PlayOneShot(soundNo, kSoundTouch);
  // Set rather than added, so repeated touches renew the excitement but do not pile it up.
  tm = touchTime;
}

void obj_sun::objHit(eng::Collider*, eng::Vec2, float) {
  if (scrInfo) scrInfo->PlayOneShot(soundNo, kSoundHit);
  flightHitSun();
}

void obj_sun::frameStep() {
  if (!isRun) return;
  const float dt = eng::gameTime().deltaTime;
  // Read before the countdown, so the frame that uses up tm still counts as excited.
  const bool excited = tm > 0;
  if (excited) tm -= dt;
  const float rate = excited ? kExcitedRate : 1;
  const eng::Vec3 peak = excited ? touchV3 : maxV3;
  float f = 0;
  // Without a positive interval there is no division and the flare rests at minV3.
  if (intervalTime > 0) {
    // The absolute sine gives one swell per interval: with 2 s, it peaks at 1 s and is back at 0
    // at 2 s. Excited, three swells fit in that time.
    const double phase = rate * std::numbers::pi * eng::gameTime().time / intervalTime;
    f = std::min(1.0f, static_cast<float>(std::abs(std::sin(phase))));
  }
  sz = minV3 + (peak - minV3) * f;
  if (imgFlare) imgFlare->setLocalScale(sz);
  que = que * eng::Quat::fromEulerDegrees({0, 0, rollZperTime * rate * dt});
  myRect->setLocalRotation(que);
}
