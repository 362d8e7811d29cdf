// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/img_roll.h"

#include <random>

#include "catalog/app_file.h"
#include "engine/runtime/runtime.h"
#include "objects/obj_base.h"

// Spins a node about z by a rate times the frame time. The direction is settled in start, where a
// coin toss may negate the configured rate.
float randomRollDirection(float rollZperTime, bool isRandomDirection) {
  if (!isRandomDirection) return rollZperTime;
  std::uniform_real_distribution<float> coin(0.0f, 1.0f);
  return coin(eng::runtime().random) >= 0.5f ? rollZperTime : -rollZperTime;
}

void rollZ(eng::Node& rect, float degrees) {
  rect.setLocalRotation(rect.localRotation() * eng::Quat::fromEulerDegrees({0, 0, degrees}));
}

void imgRoll::start() {
  myRect = node();
  rollZperTime = randomRollDirection(rollZperTime, isRandomDirection);
  ob = AppFile::getObjBase(node());
}

void imgRoll::update() {
  // Without an owner nothing can pause the image, so it keeps turning.
  if (ob && !ob->getRun()) return;
  rollZ(*myRect, rollZperTime * eng::gameTime().deltaTime);
}

PLOMET_COMPONENT(imgRoll);
