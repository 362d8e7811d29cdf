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
  eng::Node* myRect = nullptr;
  float rollLenX = 60, rollLenY = 20, rollTime = 4;
  float upDownY = 10, upDownTime = 1;

  eng::Vec2 upVec, pos, posBase;

  static void describe(eng::Schema<DecorSaucer>& s) {
    s.field("myRect", &DecorSaucer::myRect)
        .field("rollLenX", &DecorSaucer::rollLenX)
        .field("rollLenY", &DecorSaucer::rollLenY)
        .field("rollTime", &DecorSaucer::rollTime)
        .field("upDownY", &DecorSaucer::upDownY)
        .field("upDownTime", &DecorSaucer::upDownTime);
  }
  void start() override;
  void update() override;
};
