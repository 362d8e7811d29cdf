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
  s.field("looks", &RingedPlanet::looks)
      .field("body", &RingedPlanet::body)
      .field("ring", &RingedPlanet::ring)
      .field("frontMask", &RingedPlanet::frontMask)
      .field("frontRing", &RingedPlanet::frontRing)
      .field("tiltMinRange", &RingedPlanet::tiltMinRange)
      .field("tiltMaxRange", &RingedPlanet::tiltMaxRange)
      .field("tiltPeriodRange", &RingedPlanet::tiltPeriodRange)
      .field("turnPeriodRange", &RingedPlanet::turnPeriodRange);
}
PLOMET_COMPONENT(RingedPlanet);

namespace {
float drawFrom(eng::Vec2 range) {
  return std::uniform_real_distribution<float>(range.x, range.y)(eng::runtime().random);
}
}  // namespace

void RingedPlanet::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::setUp(info, parent, pos);
  const int look = pickLook(static_cast<int>(looks.size()));
  const float r = applyRoundLook(body, looks.empty() ? nullptr : looks[look], 0);
  if (auto* collider = node()->getComponent<eng::CircleCollider>()) collider->radius = r;
  tiltMin = drawFrom(tiltMinRange);
  tiltMax = drawFrom(tiltMaxRange);
  tiltPeriod = drawFrom(tiltPeriodRange);
  turnPeriod = drawFrom(turnPeriodRange);
}

void RingedPlanet::touch(eng::Collider*) { reactions.touch(node()); }

void RingedPlanet::hitByRocket(eng::Collider*, eng::Vec2, float) { reactions.hitByRocket(node()); }

void RingedPlanet::placeRing(float turn) {
  ring->setLocalEulerAngles({tilt, 0, turn});
  if (!frontMask || !frontRing) return;
  // The mask covers the lower half of the ring's plane. A rotation turns z first, then tips
  // about x, so the mask tipped alone and the copy turned inside it give the ring's own
  // placement. The camera looks along +z: a tilt above zero brings the lower half nearer, one
  // below zero the upper half, which the mask then covers by turning half a turn.
  const float nearSide = tilt >= 0 ? 0.0f : 180.0f;
  frontMask->setLocalEulerAngles({tilt, 0, nearSide});
  frontRing->setLocalEulerAngles({0, 0, turn - nearSide});
}

void RingedPlanet::frameStep() {
  if (!running) return;
  if (ring && tiltPeriod > 0 && turnPeriod > 0) {
    const float t = static_cast<float>(eng::gameTime().time);
    tilt = tiltMin +
           std::abs(std::sin(std::numbers::pi_v<float> * t / tiltPeriod)) * (tiltMax - tiltMin);
    placeRing(std::fmod(t * 360 / turnPeriod, 360.0f));
  }
  if (reactions.state == 0) return;
  reactions.step(*this, node(), eng::gameTime().deltaTime, RoundReactions::kPlanetFirstSound);
}
