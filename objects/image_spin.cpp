// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/image_spin.h"

#include <random>

#include "engine/runtime/runtime.h"
#include "objects/space_object.h"

float randomRollDirection(float rollZperTime, bool isRandomDirection) {
  if (!isRandomDirection) return rollZperTime;
  std::uniform_real_distribution<float> coin(0.0f, 1.0f);
  return coin(eng::runtime().random) >= 0.5f ? rollZperTime : -rollZperTime;
}

void rollZ(eng::Node& rect, float degrees) {
  rect.setLocalRotation(rect.localRotation() * eng::Quat::fromEulerDegrees({0, 0, degrees}));
}

void ImageSpin::start() {
  myRect = node();
  rollZperTime = randomRollDirection(rollZperTime, isRandomDirection);
  ob = SpaceObject::owning(node());
}

void ImageSpin::update() {
  if (ob && !ob->getRun()) return;
  rollZ(*myRect, rollZperTime * eng::gameTime().deltaTime);
}

PLOMET_COMPONENT(ImageSpin);
