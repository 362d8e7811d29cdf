// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The snowman planet: its head rises from behind the body on the first touch; then the four
// reactions.

#include "objects/hidden_part_planet.h"

class SnowmanPlanet : public HiddenPartPlanet {
 public:
  static constexpr float kRiseTime = 1.5f;

  eng::Node* head = nullptr;

  eng::Vec2 headRest;  // the head's rest position

  static void describe(eng::Schema<SnowmanPlanet>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;

 private:
  void hideHead();
  void revealStep(float dt) override;
};
