// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/acorn_planet.h"

#include "engine/anim/curve_field.h"
#include "engine/runtime/runtime.h"
#include "objects/round_reactions.h"
#include "objects/single_reaction.h"

void AcornPlanet::describe(eng::Schema<AcornPlanet>& s) {
  describeBase(s);
  s.field("recTtop", &AcornPlanet::recTtop)
      .field("upPos", &AcornPlanet::upPos)
      .field("updownTime", &AcornPlanet::updownTime)
      .field("curve", &AcornPlanet::curve);
}
PLOMET_COMPONENT(AcornPlanet);

void AcornPlanet::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::Init(s, parent, pos);
  if (recTtop) posT = recTtop->anchoredPosition();
}

void AcornPlanet::touch(eng::Collider*) { tmode = singleReaction::kRequested; }

void AcornPlanet::objHit(eng::Collider* c, eng::Vec2, float) { touch(c); }

void AcornPlanet::frameStep() {
  if (!singleReaction::advance(*this, tmode, tm, updownTime)) return;
  const float c = clamp01(curve(tm));
  if (recTtop) recTtop->setAnchoredPosition(posT + (upPos - posT) * c);
  if (tm >= 1) {
    tm = 0;
    tmode = singleReaction::kIdle;
  }
}
