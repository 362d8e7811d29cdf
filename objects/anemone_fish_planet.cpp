// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/anemone_fish_planet.h"

#include <cmath>
#include <numbers>

#include "base/easing.h"
#include "engine/runtime/runtime.h"
#include "frame/screen_info.h"
#include "objects/single_reaction.h"

void AnemoneFishPlanet::describe(eng::Schema<AnemoneFishPlanet>& s) {
  describeBase(s);
  s.field("recT", &AnemoneFishPlanet::recT).field("moveFinTime", &AnemoneFishPlanet::moveFinTime);
}
PLOMET_COMPONENT(AnemoneFishPlanet);

void AnemoneFishPlanet::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::Init(s, parent, pos);
  if (recT) que = recT->localEulerAngles();
}

void AnemoneFishPlanet::touch(eng::Collider*) { tmode = singleReaction::kRequested; }

void AnemoneFishPlanet::objHit(eng::Collider* c, eng::Vec2, float) { touch(c); }

void AnemoneFishPlanet::frameStep() {
  if (!singleReaction::advance(*this, tmode, tm, moveFinTime)) return;
  const float a = (1 - Easing::easeIn(0.0f, 1.0f, tm)) * std::sin(2 * kSwings * std::numbers::pi_v<float> * tm) * kSwingAngle;
  if (recT) recT->setLocalEulerAngles({que.x, a, que.z});
  if (tm >= 1) tmode = singleReaction::kIdle;
}
