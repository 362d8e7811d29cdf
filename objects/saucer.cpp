// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/saucer.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "rocket/rocket_flames.h"

namespace {

// Flies a saucer across the layer and spins it when it is touched. frameStep moves pos with cruise
// whatever the spin does, while spinStep takes the angle through three phases: a timed spin, a
// coast in which the turn per frame fades, and a settling to upright. spinLeft, turnThisFrame and
// spinSign tell which phase is on, checked in that order.
constexpr int kSoundArrival = 0;
constexpr int kSoundSpin = 1;
/// The spin has settled once it is this close to upright, degrees.
constexpr float kUprightSlack = 1;

}  // namespace

void Saucer::describe(eng::Schema<Saucer>& s) {
  describeVehicle(s);
  s.field("looks", &Saucer::looks);
}
PLOMET_COMPONENT(Saucer);

void Saucer::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 p) {
  SpaceObject::setUp(info, parent, p);
  if (auto* img = node()->getComponent<eng::Image>(); img && !looks.empty()) {
    img->sprite = looks[pickLook(static_cast<int>(looks.size()))];
    img->setNativeSize();
  }
  const eng::Vec2 size = node()->rectSize();
  // Needs the size of the chosen picture, so it follows setNativeSize.
  enterFromSide(size.length());
  node()->setAnchoredPosition(pos);
  speedShare = 0.3f;
  spinSpeed = 1;
  spinLeft = 0;
  spinSign = 0;
  turnThisFrame = 0;
  angles = {};
  if (flames) flames->Init();
  if (screenInfo) screenInfo->playOneShot(sounds, kSoundArrival);
}

void Saucer::touch(eng::Collider*) {
  spinLeft = kSpinTime;
  std::uniform_int_distribution<int> sign(0, 1);
  spinSign = sign(eng::runtime().random) ? 1.0f : -1.0f;
  // From rest the touches give 1.5, 2, 2.5 and then 3 turns per second, where it stays.
  spinSpeed = std::min(spinSpeed + kSpinStep, kMaxSpin);
  if (screenInfo) screenInfo->playCuttingOff(sounds, kSoundSpin);
}

void Saucer::spinStep(float dt) {
  if (spinLeft > 0) {
    spinLeft -= dt;
    turnThisFrame = spinSign * 360 * spinSpeed * dt;
    angles.z += turnThisFrame;
    if (spinLeft <= 0) {
      // The next touch after a finished spin starts from the base speed again, even while the
      // saucer still coasts.
      spinSpeed = 1;
      turnThisFrame = std::fmod(turnThisFrame, 360.0f);
    }
  } else if (std::fabs(turnThisFrame) > kUprightSlack) {
    // coasting: the last turn fades away
    turnThisFrame -= turnThisFrame * eng::clamp01(dt);
    angles.z += turnThisFrame;
    if (std::fabs(turnThisFrame) <= kUprightSlack) {
      turnThisFrame = 0;
      // Drops the whole turns, so that settling does not have to unwind them.
      angles.z = std::fmod(angles.z, 360.0f);
    }
  } else if (spinSign != 0) {
    // The target lies one turn ahead in the direction of the spin: from 300 degrees a positive
    // spin goes on to 360 instead of turning back to 0.
    const float upright = spinSign > 0 ? 360.0f : -360.0f;
    angles.z += (upright - angles.z) * eng::clamp01(dt);
    if (std::fabs(upright - angles.z) <= kUprightSlack) {
      spinSign = 0;
      angles.z = 0;
    }
  }
  node()->setLocalEulerAngles({0, 0, angles.z});
}

void Saucer::frameStep() {
  if (!running) return;
  const float dt = eng::gameTime().deltaTime;
  if (flames) flames->setFireGradually(spinSpeed);
  spinStep(dt);
  cruise(dt, kTurnOdds, kTurnMin, kTurnMax);
  bob();
  // The bob is added only to the shown position; pos stays free of it, so the offsets do not pile
  // up.
  node()->setAnchoredPosition(pos + bobOffset);
}

eng::Vec2 Saucer::scrollBy(eng::Vec2 v) {
  pos -= v;
  return pos;
}
