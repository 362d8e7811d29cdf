// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The acorn planet: its cap hops up along a curve and comes back.

#include "engine/anim/curve.h"
#include "objects/space_object.h"

class AcornPlanet : public SpaceObject {
 public:
  eng::Node* cap = nullptr;
  eng::Vec2 capRaised;  // the cap's raised position
  float hopTime = 1;    // seconds of one hop
  eng::Curve hopCurve;  // share of the way up over the hop's progress 0…1

  eng::Vec2 capRest;  // the cap's rest position
  std::int32_t state = 0;
  float progress = 0;

  static void describe(eng::Schema<AcornPlanet>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void hitByRocket(eng::Collider* c, eng::Vec2 rocketPos, float speed) override;
  void frameStep() override;
};
