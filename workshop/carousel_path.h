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
  float startRadius = 0, endRadius = 0;
  /// Radians.
  float startAngle = 0, endAngle = 0;
  /// Factors on the x and y offsets from the centre.
  float squeezeX = 1, squeezeY = 1;
  /// The last result, its angle (radians) and its radius.
  eng::Vec2 point;
  float angle = 0;
  float radius = 0;

  CarouselPath() = default;
  CarouselPath(eng::Vec2 centre, float fromRadius, float toRadius, float fromDegrees, float toDegrees, float xSqueeze,
               float ySqueeze);

  /// The point at `rate` (clamped to 0..1) of the way along the path.
  eng::Vec2 Evaluate(float rate);
};
