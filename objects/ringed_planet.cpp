// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/ringed_planet.h"

#include <cmath>
#include <numbers>
#include <random>

#include "engine/physics/colliders.h"
#include "engine/runtime/runtime.h"
#include "objects/round_planet.h"

void RingedPlanet::describe(eng::Schema<RingedPlanet>& s) {
  describeBase(s);
  s.field("datas", &RingedPlanet::datas)
      .field("imgBody", &RingedPlanet::imgBody)
      .field("recTring", &RingedPlanet::recTring)
      .field("recTfrontMask", &RingedPlanet::recTfrontMask)
      .field("recTfrontRing", &RingedPlanet::recTfrontRing)
      .field("ringDegXminRange", &RingedPlanet::ringDegXminRange)
      .field("ringDegXmaxRange", &RingedPlanet::ringDegXmaxRange)
      .field("ringUpDownXperSecRange", &RingedPlanet::ringUpDownXperSecRange)
      .field("ringOneRollZperSecRange", &RingedPlanet::ringOneRollZperSecRange);
}
PLOMET_COMPONENT(RingedPlanet);

namespace {
float drawFrom(eng::Vec2 range) {
  return std::uniform_real_distribution<float>(range.x, range.y)(eng::runtime().random);
}
}  // namespace

void RingedPlanet::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::Init(s, parent, pos);
  const int look = pickLook(static_cast<int>(datas.size()));
  const float r = applyRoundLook(imgBody, datas.empty() ? nullptr : datas[look], 0);
  if (auto* collider = node()->getComponent<eng::CircleCollider>()) collider->radius = r;
  ringDegXmin = drawFrom(ringDegXminRange);
  ringDegXmax = drawFrom(ringDegXmaxRange);
  ringUpDownXperSec = drawFrom(ringUpDownXperSecRange);
  ringOneRollZperSec = drawFrom(ringOneRollZperSecRange);
}

void RingedPlanet::touch(eng::Collider*) { rc.touch(node()); }

void RingedPlanet::objHit(eng::Collider*, eng::Vec2, float) { rc.objHit(node()); }

void RingedPlanet::placeRing(float rollZ) {
  recTring->setLocalEulerAngles({ringF, 0, rollZ});
  if (!recTfrontMask || !recTfrontRing) return;
  // The mask covers the lower half of the ring's plane. A rotation turns z first, then tips
  // about x, so the mask tipped alone and the copy turned inside it give the ring's own
  // placement. The camera looks along +z: a tilt above zero brings the lower half nearer, one
  // below zero the upper half, which the mask then covers by turning half a turn.
  const float nearSide = ringF >= 0 ? 0.0f : 180.0f;
  recTfrontMask->setLocalEulerAngles({ringF, 0, nearSide});
  recTfrontRing->setLocalEulerAngles({0, 0, rollZ - nearSide});
}

void RingedPlanet::frameStep() {
  if (!isRun) return;
  if (recTring && ringUpDownXperSec > 0 && ringOneRollZperSec > 0) {
    const float t = static_cast<float>(eng::gameTime().time);
    ringF = ringDegXmin +
            std::abs(std::sin(std::numbers::pi_v<float> * t / ringUpDownXperSec)) * (ringDegXmax - ringDegXmin);
    placeRing(std::fmod(t * 360 / ringOneRollZperSec, 360.0f));
  }
  if (rc.tmode == 0) return;
  rc.step(*this, node(), eng::gameTime().deltaTime, true);
}
