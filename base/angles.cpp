// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/angles.h"

#include <cmath>

namespace {
// Turns a vector's atan2 radians into degrees and folds angles by one turn: 270 becomes -90.
constexpr float kRadiansToDegrees = 57.29578f;
}

float Angles::wrap180(float degrees) {
  if (degrees < -180) degrees += 360;
  if (degrees > 180) degrees -= 360;
  return degrees;
}

float Angles::degreesOf(eng::Vec2 v) { return wrap180(std::atan2(v.y, v.x) * kRadiansToDegrees); }
