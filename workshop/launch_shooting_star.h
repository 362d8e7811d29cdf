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

  /// The arm that swings, and the star at its end.
  eng::Node* arm = nullptr;
  eng::Node* star = nullptr;
  /// The arm's angles (degrees) and its swing (degrees per second).
  float startAngle = 0, swingSpeed = 90, endAngle = 90;

  int status = kDone;
  eng::Vec3 armAngles, starAngles;

  static void describe(eng::Schema<LaunchShootingStar>& s) {
    s.field("arm", &LaunchShootingStar::arm)
        .field("star", &LaunchShootingStar::star)
        .field("startAngle", &LaunchShootingStar::startAngle)
        .field("swingSpeed", &LaunchShootingStar::swingSpeed)
        .field("endAngle", &LaunchShootingStar::endAngle);
  }
  void Init();
  /// A waiting star at or below the height `top` starts.
  void startIfReached(float top);
  void update() override;
};
