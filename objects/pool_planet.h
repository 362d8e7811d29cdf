// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The swimming-pool planet: the pool tips over its rim and spills a drop of water that fades
// away, then settles back. The template pivots the pool at the corner of its rim on the spilling
// side, placed on the planet's surface, so it tips over that corner instead of sinking in.

#include "objects/space_object.h"

namespace eng {
class Image;
}

class PoolPlanet : public SpaceObject {
 public:
  eng::Node* basin = nullptr;            // the tilting part
  eng::Image* drop = nullptr;            // the spilled drop
  float tipTime = 1;                     // seconds
  float restAngle = 0, tippedAngle = 0;  // z angles, degrees
  float dropFadeStart = 0.5f;            // seconds into the tilt when the drop starts to fade
  float settleTime = 0.5f;               // seconds to settle back to restAngle after the tilt

  float dropFadeShare = 0;  // dropFadeStart as a share of tipTime
  eng::Vec3 basinRest;      // the tilting part's rest angles, degrees
  float dropFade = 0;
  std::int32_t state = 0;
  float progress = 0;

  static void describe(eng::Schema<PoolPlanet>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void hitByRocket(eng::Collider* c, eng::Vec2 rocketPos, float speed) override;
  void frameStep() override;

 private:
  void tiltToRest();
  /// The tilt from restAngle (0) to tippedAngle (1).
  void tiltTo(float share);
};
