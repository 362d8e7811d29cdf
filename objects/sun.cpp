// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/sun.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/runtime/runtime.h"
#include "objects/flight_messages.h"
#include "objects/image_spin.h"

namespace {

// Animates the sun from the game clock: each running frame sets the flare's scale and adds to the
// rotation. A touch only plays its sound and starts the excitedLeft countdown; frameStep reads
// that countdown to choose the rate and the flare's peak. A rocket hit plays its own sound and
// reports the hit through flightHitSun, leaving the animation alone.
constexpr int kSoundTouch = 0, kSoundHit = 1;

}  // namespace

void Sun::describe(eng::Schema<Sun>& s) {
  describeBase(s);
  s.field("flare", &Sun::flare)
      .field("flareMin", &Sun::flareMin)
      .field("flareMax", &Sun::flareMax)
      .field("flareExcited", &Sun::flareExcited)
      .field("flareTime", &Sun::flareTime)
      .field("turnSpeed", &Sun::turnSpeed)
      .field("isRandomDirection", &Sun::isRandomDirection)
      .field("touchTime", &Sun::touchTime);
}
PLOMET_COMPONENT(Sun);

void Sun::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::setUp(info, parent, pos);
  flareScale = {1, 1, 1};
  if (flare) flare->setLocalScale(flareScale);
  turn = eng::Quat{};
  turnSpeed = randomTurnDirection(turnSpeed, isRandomDirection);
}

void Sun::touch(eng::Collider*) {
  if (screenInfo) screenInfo->playOneShot(sounds, kSoundTouch);
  // A further touch restarts the full time; it does not add to what is left.
  excitedLeft = touchTime;
}

void Sun::hitByRocket(eng::Collider*, eng::Vec2, float) {
  if (screenInfo) screenInfo->playOneShot(sounds, kSoundHit);
  flightHitSun();
}

void Sun::frameStep() {
  if (!running) return;
  const float dt = eng::gameTime().deltaTime;
  // Read before the countdown is reduced, so the frame that uses up the time still counts as
  // excited.
  const bool excited = excitedLeft > 0;
  if (excited) excitedLeft -= dt;
  const float rate = excited ? kExcitedRate : 1;
  const eng::Vec3 peak = excited ? flareExcited : flareMax;
  float f = 0;
  // Half a sine wave makes one swell. With flareTime 2 at the normal rate, the flare peaks after 1
  // second and is back at flareMin after 2. A flareTime of 0 or less holds it at flareMin.
  if (flareTime > 0) {
    const double phase = rate * std::numbers::pi * eng::gameTime().time / flareTime;
    f = std::min(1.0f, static_cast<float>(std::abs(std::sin(phase))));
  }
  flareScale = flareMin + (peak - flareMin) * f;
  if (flare) flare->setLocalScale(flareScale);
  turn = turn * eng::Quat::fromEulerDegrees({0, 0, turnSpeed * rate * dt});
  rect->setLocalRotation(turn);
}
