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
  eng::Node* recT = nullptr;       // the tilting part
  eng::Image* imgDrop = nullptr;   // the spilled drop
  float rollTime = 1;              // seconds
  float rollStart = 0, rollEnd = 0;  // z angles, degrees
  float clearTime = 0.5f;          // seconds into the tilt when the drop starts to fade
  float rollBackTime = 0.5f;       // seconds to settle back to rollStart after the tilt

  float clearStartTime = 0;  // clearTime as a share of rollTime
  eng::Vec3 que;             // the tilting part's rest angles, degrees
  float tm2 = 0;
  std::int32_t tmode = 0;
  float tm = 0;

  static void describe(eng::Schema<PoolPlanet>& s);

  void Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void objHit(eng::Collider* c, eng::Vec2 v2, float s) override;
  void frameStep() override;

 private:
  void myInit();
  /// The tilt from rollStart (0) to rollEnd (1).
  void tiltTo(float share);
};
