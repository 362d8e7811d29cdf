// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/acorn_planet.h"

#include "engine/anim/curve_field.h"
#include "engine/runtime/runtime.h"
#include "objects/round_reactions.h"
#include "objects/single_reaction.h"

// Moves the cap between two positions, one hop at a time. Touch and rocket only put a request in
// state; frameStep places the cap by progress once SingleReaction::advance lets it through. setUp
// has to come first, as it stores the rest position.
void AcornPlanet::describe(eng::Schema<AcornPlanet>& s) {
  describeBase(s);
  s.field("cap", &AcornPlanet::cap)
      .field("capRaised", &AcornPlanet::capRaised)
      .field("hopTime", &AcornPlanet::hopTime)
      .field("hopCurve", &AcornPlanet::hopCurve);
}
PLOMET_COMPONENT(AcornPlanet);

void AcornPlanet::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::setUp(info, parent, pos);
  if (cap) capRest = cap->anchoredPosition();
}

void AcornPlanet::touch(eng::Collider*) { state = SingleReaction::kRequested; }

void AcornPlanet::hitByRocket(eng::Collider* c, eng::Vec2, float) { touch(c); }

void AcornPlanet::frameStep() {
  if (!SingleReaction::advance(*this, state, progress, hopTime)) return;
  const float c = clamp01(hopCurve(progress));
  if (cap) cap->setAnchoredPosition(capRest + (capRaised - capRest) * c);
  // The cap stays where the curve's last value puts it, so the curve must end at 0 to bring it
  // down.
  if (progress >= 1) {
    progress = 0;
    state = SingleReaction::kIdle;
  }
}
