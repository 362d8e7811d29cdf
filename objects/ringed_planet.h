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
  std::vector<std::shared_ptr<eng::Sprite>> looks;
  eng::Node* body = nullptr;
  eng::Node* ring = nullptr;
  /// The mask over the body that shows only the ring's near half, and the ring copy inside it.
  eng::Node* frontMask = nullptr;
  eng::Node* frontRing = nullptr;
  /// Ranges (min, max) the ring's motion is drawn from at Init; degrees and seconds.
  eng::Vec2 tiltMinRange, tiltMaxRange, tiltPeriodRange, turnPeriodRange;

  // --- working ---
  float tiltMin = 0, tiltMax = 0, tiltPeriod = 1, turnPeriod = 1;
  float tilt = 0;  // the ring's current tilt about x, degrees
  RoundReactions reactions;

  static void describe(eng::Schema<RingedPlanet>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void hitByRocket(eng::Collider* c, eng::Vec2 rocketPos, float speed) override;
  void frameStep() override;

 private:
  /// Turns the ring and its front copy to the tilt `tilt` and the turn `turn` (degrees).
  void placeRing(float turn);
};
