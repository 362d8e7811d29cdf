// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/image_spin.h"

#include <random>

#include "engine/runtime/runtime.h"
#include "objects/space_object.h"

// Rolls a node about z at a steady rate: start settles the sign of the rate once, and update turns
// by that rate times the frame time.
float randomTurnDirection(float turnSpeed, bool isRandomDirection) {
  if (!isRandomDirection) return turnSpeed;
  std::uniform_real_distribution<float> coin(0.0f, 1.0f);
  return coin(eng::runtime().random) >= 0.5f ? turnSpeed : -turnSpeed;
}

void turnAboutZ(eng::Node& rect, float degrees) {
  // Multiplying on the right turns the node about its own z axis, so a tilt it already has is
  // kept.
  rect.setLocalRotation(rect.localRotation() * eng::Quat::fromEulerDegrees({0, 0, degrees}));
}

void ImageSpin::start() {
  rect = node();
  turnSpeed = randomTurnDirection(turnSpeed, isRandomDirection);
  owner = SpaceObject::owning(node());
}

void ImageSpin::update() {
  // An image without an owning space object has nothing to pause it and keeps spinning.
  if (owner && !owner->isRunning()) return;
  turnAboutZ(*rect, turnSpeed * eng::gameTime().deltaTime);
}

PLOMET_COMPONENT(ImageSpin);
