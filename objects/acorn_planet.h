// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The acorn planet: its cap hops up along a curve and comes back.

#include "engine/anim/curve.h"
#include "objects/space_object.h"

class AcornPlanet : public SpaceObject {
 public:
  eng::Node* recTtop = nullptr;
  eng::Vec2 upPos;       // the cap's raised position
  float updownTime = 1;  // seconds of one hop
  eng::Curve curve;      // share of the way up over the hop's progress 0…1

  eng::Vec2 posT;  // the cap's rest position
  std::int32_t tmode = 0;
  float tm = 0;

  static void describe(eng::Schema<AcornPlanet>& s);

  void Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void objHit(eng::Collider* c, eng::Vec2 v2, float s) override;
  void frameStep() override;
};
