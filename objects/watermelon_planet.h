// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The watermelon planet: on the first touch the whole melon vanishes and its slices spread
// out; then the four reactions.

#include <vector>

#include "objects/hidden_part_planet.h"

class WatermelonPlanet : public HiddenPartPlanet {
 public:
  static constexpr float kSpreadTime = 1.5f;

  eng::Node* imgSuicaBody = nullptr;
  std::vector<eng::Node*> recSuicaChilds;

  std::vector<eng::Vec2> posSCs;  // the slices' rest positions

  static void describe(eng::Schema<WatermelonPlanet>& s);

  void Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) override;

 private:
  void myInit();
  void revealStep(float dt) override;
};
