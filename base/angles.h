// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Angles in degrees as the scene's z rotations use them.

#include "engine/core/math.h"

class Angles {
 public:
  /// One correction each way towards (−180, 180]: 600 stays 240.
  static float wrap180(float degrees);
  /// The direction of v in degrees, through wrap180.
  static float degreesOf(eng::Vec2 v);
};
