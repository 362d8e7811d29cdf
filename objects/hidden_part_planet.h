// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of planets that show a hidden part on their first touch (ears, a head, slices, a
// burr): touches and rocket hits go through the reveal first, then the four reactions. Each
// family supplies only its reveal.

#include "objects/circle_reaction.h"
#include "objects/hidden_part.h"
#include "objects/obj_base.h"

class hiddenPartPlanet : public objBase {
 public:
  bool isEarDisp = false;
  circleReaction rc;

  void touch(eng::Collider*) override { hiddenPart::touch(rc, isEarDisp, node()); }
  void objHit(eng::Collider*, eng::Vec2, float) override { hiddenPart::objHit(rc, isEarDisp, node()); }
  void frameStep() override;

 protected:
  /// One frame of the reveal, while rc.tmode is at or past hiddenPart::kReveal.
  virtual void revealStep(float dt) = 0;
};
