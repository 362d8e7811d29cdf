// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A decorative saucer on the launch background: it traces a figure of eight while bobbing.

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

class ufoCtrl : public eng::Component {
 public:
  /// The saucer's rect; its own node when not set.
  eng::Node* myRect = nullptr;
  float rollLenX = 60, rollLenY = 20, rollTime = 4;
  float upDownY = 10, upDownTime = 1;

  eng::Vec2 upVec, pos, posBase;

  static void describe(eng::Schema<ufoCtrl>& s) {
    s.field("myRect", &ufoCtrl::myRect)
        .field("rollLenX", &ufoCtrl::rollLenX)
        .field("rollLenY", &ufoCtrl::rollLenY)
        .field("rollTime", &ufoCtrl::rollTime)
        .field("upDownY", &ufoCtrl::upDownY)
        .field("upDownTime", &ufoCtrl::upDownTime);
  }
  void start() override;
  void update() override;
};
