// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns an image of an object at a steady rate, pausing with the space object that owns it.

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

class objBase;

/// The roll rate with its sign kept or, when isRandomDirection is set, flipped on a coin toss.
float randomRollDirection(float rollZperTime, bool isRandomDirection);

/// Turns `rect` about its z axis by `degrees`, keeping its other turns.
void rollZ(eng::Node& rect, float degrees);

class imgRoll : public eng::Component {
 public:
  /// Degrees per second.
  float rollZperTime = 0;
  bool isRandomDirection = false;
  /// The owning space object; while it is paused the image stands still.
  objBase* ob = nullptr;
  eng::Node* myRect = nullptr;

  static void describe(eng::Schema<imgRoll>& s) {
    s.field("rollZperTime", &imgRoll::rollZperTime).field("isRandomDirection", &imgRoll::isRandomDirection);
  }

  void start() override;
  void update() override;
};
