// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The watermelon planet: on the first touch the whole melon vanishes and its slices spread
// out; then the four reactions.

#include <vector>

#include "objects/hidden_part_planet.h"

class WatermelonPlanet : public HiddenPartPlanet {
 public:
  static constexpr float kSpreadTime = 1.5f;

  eng::Node* melonBody = nullptr;
  std::vector<eng::Node*> slices;

  std::vector<eng::Vec2> sliceRests;  // the slices' rest positions

  static void describe(eng::Schema<WatermelonPlanet>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;

 private:
  void gatherSlices();
  void revealStep(float dt) override;
};
