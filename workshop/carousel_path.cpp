// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/carousel_path.h"

#include <algorithm>
#include <cmath>

// Turns a share of the way into a point on an arc, taking degrees in and keeping radians.
CarouselPath::CarouselPath(eng::Vec2 centre, float fromRadius, float toRadius, float fromDegrees, float toDegrees,
                           float xSqueeze, float ySqueeze)
    : center(centre),
      startRadius(fromRadius),
      endRadius(toRadius),
      startAngle(fromDegrees * kDegToRad),
      endAngle(toDegrees * kDegToRad),
      squeezeX(xSqueeze),
      squeezeY(ySqueeze) {}

eng::Vec2 CarouselPath::Evaluate(float rate) {
  rate = std::clamp(rate, 0.0f, 1.0f);
  angle = startAngle + rate * (endAngle - startAngle);
  radius = startRadius + rate * (endRadius - startRadius);
  // With angles 0 to 90 degrees and radii 100 to 200, rate 0.5 gives 45 degrees and radius 150,
  // about 106 each way before squeezing.
  point = {center.x + squeezeX * radius * std::cos(angle), center.y + squeezeY * radius * std::sin(angle)};
  return point;
}
