// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A decorative saucer on the launch background: it traces a figure of eight while bobbing.

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

class DecorSaucer : public eng::Component {
 public:
  /// The saucer's rect; its own node when not set.
  eng::Node* saucer = nullptr;
  /// The figure of eight: its reach sideways and up and down, and the seconds of one round.
  float swayX = 60, swayY = 20, swayTime = 4;
  /// The bobbing on top: its height and the seconds of one bob.
  float bobHeight = 10, bobTime = 1;

  /// This frame's bob and place on the figure of eight, and the place it started at.
  eng::Vec2 bob, position, home;

  static void describe(eng::Schema<DecorSaucer>& s) {
    s.field("saucer", &DecorSaucer::saucer)
        .field("swayX", &DecorSaucer::swayX)
        .field("swayY", &DecorSaucer::swayY)
        .field("swayTime", &DecorSaucer::swayTime)
        .field("bobHeight", &DecorSaucer::bobHeight)
        .field("bobTime", &DecorSaucer::bobTime);
  }
  void start() override;
  void update() override;
};
