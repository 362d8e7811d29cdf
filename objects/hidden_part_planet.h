// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of planets that show a hidden part on their first touch (ears, a head, slices, a
// burr): touches and rocket hits go through the reveal first, then the four reactions. Each
// family supplies only its reveal.

#include "objects/round_reactions.h"
#include "objects/hidden_part.h"
#include "objects/space_object.h"

class HiddenPartPlanet : public SpaceObject {
 public:
  bool partShown = false;
  RoundReactions reactions;

  void touch(eng::Collider*) override { HiddenPart::touch(reactions, partShown, node()); }
  void hitByRocket(eng::Collider*, eng::Vec2, float) override {
    HiddenPart::hitByRocket(reactions, partShown, node());
  }
  void frameStep() override;

 protected:
  /// One frame of the reveal, while reactions.state is at or past HiddenPart::kReveal.
  virtual void revealStep(float dt) = 0;
};
