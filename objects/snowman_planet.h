// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The snowman planet: its head rises from behind the body on the first touch; then the four
// reactions.

#include "objects/hidden_part_planet.h"

class SnowmanPlanet : public HiddenPartPlanet {
 public:
  static constexpr float kRiseTime = 1.5f;

  eng::Node* recH = nullptr;

  eng::Vec2 posH;  // the head's rest position

  static void describe(eng::Schema<SnowmanPlanet>& s);

  void Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) override;

 private:
  void myInit();
  void revealStep(float dt) override;
};
