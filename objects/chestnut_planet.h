// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chestnut-burr planet: on the first touch the burr spins down while it fades into its
// second look; then the four reactions.

#include "objects/hidden_part_planet.h"

namespace eng {
class Image;
}

class ChestnutPlanet : public HiddenPartPlanet {
 public:
  static constexpr float kRevealEnd = 3.0f;     // progress units
  static constexpr float kRevealUnit = 0.666f;  // seconds per progress unit

  eng::Node* recT1 = nullptr;
  eng::Node* recT2 = nullptr;

  eng::Image* img1 = nullptr;
  eng::Image* img2 = nullptr;

  static void describe(eng::Schema<ChestnutPlanet>& s);

  void Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) override;

 private:
  void myInit();
  void revealStep(float dt) override;
};
