// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cat planet: its ears come out on the first touch (and may twitch), then the four
// reactions.

#include "objects/hidden_part_planet.h"

class CatPlanet : public HiddenPartPlanet {
 public:
  static constexpr float kEarOutTime = 0.6f, kTwitchTime = 0.8f, kTwitchAngle = 20.0f;

  eng::Node* recTearL = nullptr;
  eng::Node* recTearR = nullptr;
  bool isOnlyR = false;
  bool isNoEarTwitch = false;

  eng::Vec2 posL, posR;  // the ears' rest positions

  static void describe(eng::Schema<CatPlanet>& s);

  void Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) override;
  /// Shows the ears at once, at rest, without sound; the next touch plays the first reaction.
  void pleaseDispEar();

 private:
  void myInit();
  void revealStep(float dt) override;
};
