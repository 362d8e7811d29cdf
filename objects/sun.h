// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sun: it turns and its flare swells and shrinks; a touch excites it for a while (faster
// turn, quicker and bigger flare), and the rocket that flies into it starts burning.

#include "engine/core/math.h"
#include "engine/core/transform3d.h"
#include "engine/scene/node.h"
#include "objects/space_object.h"

class Sun : public SpaceObject {
 public:
  /// How much faster the sun turns and flares while excited.
  static constexpr float kExcitedRate = 3;

  eng::Node* flare = nullptr;
  /// Flare scale range of the normal swell, and the peak reached while excited.
  eng::Vec3 flareMin{1, 1, 1};
  eng::Vec3 flareMax{1, 1, 1};
  eng::Vec3 flareExcited{1, 1, 1};
  /// Seconds of one flare swell.
  float flareTime = 1;
  /// Degrees per second.
  float turnSpeed = 0;
  bool isRandomDirection = false;
  /// Seconds of the excited state after a touch.
  float touchTime = 0;

  /// Excited seconds left.
  float excitedLeft = 0;
  eng::Vec3 flareScale{1, 1, 1};
  eng::Quat turn;

  static void describe(eng::Schema<Sun>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void hitByRocket(eng::Collider* c, eng::Vec2 rocketPos, float speed) override;
  void frameStep() override;
};
