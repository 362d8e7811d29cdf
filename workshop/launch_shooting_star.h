// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shooting star on the launch background: an arm that swings the spinning star across the
// sky once the climb brings the view's top edge up to it.

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

class LaunchShootingStar : public eng::Component {
 public:
  static constexpr int kDone = 0, kWaiting = 1, kMoving = 2;
  /// The star's own spin, degrees per second.
  static constexpr float kSpin = 720;

  eng::Node* myRect = nullptr;
  eng::Node* starR = nullptr;
  /// The arm's angles (degrees) and its swing (degrees per second).
  float startZ = 0, addZ = 90, endZ = 90;

  int status = kDone;
  eng::Vec3 queV, queStarV;

  static void describe(eng::Schema<LaunchShootingStar>& s) {
    s.field("myRect", &LaunchShootingStar::myRect)
        .field("starR", &LaunchShootingStar::starR)
        .field("startZ", &LaunchShootingStar::startZ)
        .field("addZ", &LaunchShootingStar::addZ)
        .field("endZ", &LaunchShootingStar::endZ);
  }
  void Init();
  /// A waiting star at or below the height `f` starts.
  void checkMove(float f);
  void update() override;
};
