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

  eng::Node* burr = nullptr;
  eng::Node* openBurr = nullptr;

  eng::Image* burrImage = nullptr;
  eng::Image* openBurrImage = nullptr;

  static void describe(eng::Schema<ChestnutPlanet>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;

 private:
  void findImages();
  void revealStep(float dt) override;
};
