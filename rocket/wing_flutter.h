// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Flaps a rocket's two wings gently, in mirror image, while it flies.

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

class WingFlutter : public eng::Component {
 public:
  /// Widest swing of a wing, degrees either side.
  static constexpr float kSwingDegrees = 15.0f;
  /// Seconds of one full flap.
  static constexpr float kPeriod = 3.0f;

  eng::Node* leftWing = nullptr;
  eng::Node* rightWing = nullptr;
  /// Current Euler angles of the left and right wing, degrees.
  eng::Vec3 leftAngles{0, 0, 0};
  eng::Vec3 rightAngles{0, 0, 0};

  static void describe(eng::Schema<WingFlutter>& s) {
    s.field("leftWing", &WingFlutter::leftWing).field("rightWing", &WingFlutter::rightWing);
  }

  void start() override;
  void update() override;
};
