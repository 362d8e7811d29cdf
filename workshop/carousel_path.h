// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One path of the rocket carousel: an arc round a centre whose radius and angle change evenly
// from start to end, with the x and y offsets scaled (the arc behind the front is squeezed).

#include "engine/core/math.h"

class CarouselPath {
 public:
  /// Degrees to radians, as the carousel's angles are written.
  static constexpr float kDegToRad = 0.017453292f;

  eng::Vec2 center;
  float rS = 0, rE = 0;
  float piS = 0, piE = 0;
  float perX = 1, perY = 1;
  /// The last result, its angle (radians) and its radius.
  eng::Vec2 ret;
  float rad = 0;
  float r = 0;

  CarouselPath() = default;
  CarouselPath(eng::Vec2 cen, float rs, float re, float degStart, float degEnd, float px, float py);

  /// The point at `rate` (clamped to 0..1) of the way along the path.
  eng::Vec2 Evaluate(float rate);
};
