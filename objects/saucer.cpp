// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/saucer.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "rocket/rocket_flames.h"

namespace {

constexpr int kSoundArrival = 0;
/// The spin has settled once it is this close to upright, degrees.
constexpr float kUprightSlack = 1;

}  // namespace

void Saucer::describe(eng::Schema<Saucer>& s) {
  describeVehicle(s);
  s.field("datas", &Saucer::datas);
}
PLOMET_COMPONENT(Saucer);

void Saucer::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 p) {
  SpaceObject::Init(s, parent, p);
  if (auto* img = node()->getComponent<eng::Image>(); img && !datas.empty()) {
    img->sprite = datas[pickLook(static_cast<int>(datas.size()))];
    img->setNativeSize();
  }
  const eng::Vec2 size = node()->rectSize();
  enterFromSide(size.length());
  node()->setAnchoredPosition(pos);
  speedPer = 0.3f;
  rollSpeed = 1;
  ttm = 0;
  rollZ = 0;
  rollSpeedAdd = 0;
  rollVec = {};
  if (csFire) csFire->Init();
  if (scrInfo) scrInfo->PlayOneShot(soundNo, kSoundArrival);
}

void Saucer::touch(eng::Collider*) {
  ttm = kSpinTime;
  std::uniform_int_distribution<int> sign(0, 1);
  rollZ = sign(eng::runtime().random) ? 1.0f : -1.0f;
  rollSpeed = std::min(rollSpeed + kSpinStep, kMaxSpin);
}

void Saucer::spinStep(float dt) {
  if (ttm > 0) {
    ttm -= dt;
    rollSpeedAdd = rollZ * 360 * rollSpeed * dt;
    rollVec.z += rollSpeedAdd;
    if (ttm <= 0) {
      rollSpeed = 1;
      rollSpeedAdd = std::fmod(rollSpeedAdd, 360.0f);
    }
  } else if (std::fabs(rollSpeedAdd) > kUprightSlack) {
    // coasting: the last turn fades away
    rollSpeedAdd -= rollSpeedAdd * eng::clamp01(dt);
    rollVec.z += rollSpeedAdd;
    if (std::fabs(rollSpeedAdd) <= kUprightSlack) {
      rollSpeedAdd = 0;
      rollVec.z = std::fmod(rollVec.z, 360.0f);
    }
  } else if (rollZ != 0) {
    const float upright = rollZ > 0 ? 360.0f : -360.0f;
    rollVec.z += (upright - rollVec.z) * eng::clamp01(dt);
    if (std::fabs(upright - rollVec.z) <= kUprightSlack) {
      rollZ = 0;
      rollVec.z = 0;
    }
  }
  node()->setLocalEulerAngles({0, 0, rollVec.z});
}

void Saucer::frameStep() {
  if (!isRun) return;
  const float dt = eng::gameTime().deltaTime;
  if (csFire) csFire->setFireGradually(rollSpeed);
  spinStep(dt);
  cruise(dt, kTurnOdds, kTurnMin, kTurnMax);
  bob();
  node()->setAnchoredPosition(pos + upVec);
}

eng::Vec2 Saucer::addPosition(eng::Vec2 v) {
  pos -= v;
  return pos;
}
