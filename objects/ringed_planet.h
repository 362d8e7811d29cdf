// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A ringed planet: its ring tips between two tilts and turns all the time; the whole planet
// plays the four reactions to a touch. The ring is drawn twice: whole behind the body, and once
// more over it inside a half-ring mask, so the arc that passes in front of the planet hides it.

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "objects/round_reactions.h"
#include "objects/space_object.h"

class RingedPlanet : public SpaceObject {
 public:
  // --- template ---
  std::vector<std::shared_ptr<eng::Sprite>> datas;
  eng::Node* imgBody = nullptr;
  eng::Node* recTring = nullptr;
  /// The mask over the body that shows only the ring's near half, and the ring copy inside it.
  eng::Node* recTfrontMask = nullptr;
  eng::Node* recTfrontRing = nullptr;
  /// Ranges (min, max) the ring's motion is drawn from at Init; degrees and seconds.
  eng::Vec2 ringDegXminRange, ringDegXmaxRange, ringUpDownXperSecRange, ringOneRollZperSecRange;

  // --- working ---
  float ringDegXmin = 0, ringDegXmax = 0, ringUpDownXperSec = 1, ringOneRollZperSec = 1;
  float ringF = 0;  // the ring's current tilt about x, degrees
  RoundReactions rc;

  static void describe(eng::Schema<RingedPlanet>& s);

  void Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void objHit(eng::Collider* c, eng::Vec2 v2, float s) override;
  void frameStep() override;

 private:
  /// Turns the ring and its front copy to the tilt `ringF` and the turn `rollZ` (degrees).
  void placeRing(float rollZ);
};
