// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cat planet: its ears come out on the first touch (and may twitch), then the four
// reactions.

#include "objects/hidden_part_planet.h"

class CatPlanet : public HiddenPartPlanet {
 public:
  static constexpr float kEarOutTime = 0.6f, kTwitchTime = 0.8f, kTwitchAngle = 20.0f;

  eng::Node* leftEar = nullptr;
  eng::Node* rightEar = nullptr;
  bool rightEarOnly = false;
  bool noEarTwitch = false;

  eng::Vec2 leftEarRest, rightEarRest;  // the ears' rest positions

  static void describe(eng::Schema<CatPlanet>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;
  /// Shows the ears at once, at rest, without sound; the next touch plays the first reaction.
  void showEars();

 private:
  void tuckEarsIn();
  void revealStep(float dt) override;
};
