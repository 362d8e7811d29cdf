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

  eng::Node* imgFlare = nullptr;
  /// Flare scale range of the normal swell, and the peak reached while excited.
  eng::Vec3 minV3{1, 1, 1};
  eng::Vec3 maxV3{1, 1, 1};
  eng::Vec3 touchV3{1, 1, 1};
  /// Seconds of one flare swell.
  float intervalTime = 1;
  /// Degrees per second.
  float rollZperTime = 0;
  bool isRandomDirection = false;
  /// Seconds of the excited state after a touch.
  float touchTime = 0;

  /// Excited seconds left.
  float tm = 0;
  eng::Vec3 sz{1, 1, 1};
  eng::Quat que;

  static void describe(eng::Schema<Sun>& s);

  void Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void objHit(eng::Collider* c, eng::Vec2 v2, float s) override;
  void frameStep() override;
};
