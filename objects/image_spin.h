// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns an image of an object at a steady rate, pausing with the space object that owns it.

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

class SpaceObject;

/// The roll rate with its sign kept or, when isRandomDirection is set, flipped on a coin toss.
float randomTurnDirection(float turnSpeed, bool isRandomDirection);

/// Turns `rect` about its z axis by `degrees`, keeping its other turns.
void turnAboutZ(eng::Node& rect, float degrees);

class ImageSpin : public eng::Component {
 public:
  /// Degrees per second.
  float turnSpeed = 0;
  bool isRandomDirection = false;
  /// The owning space object; while it is paused the image stands still.
  SpaceObject* owner = nullptr;
  eng::Node* rect = nullptr;

  static void describe(eng::Schema<ImageSpin>& s) {
    s.field("turnSpeed", &ImageSpin::turnSpeed)
        .field("isRandomDirection", &ImageSpin::isRandomDirection);
  }

  void start() override;
  void update() override;
};
