// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/carousel_path.h"

#include <algorithm>
#include <cmath>

CarouselPath::CarouselPath(eng::Vec2 cen, float rs, float re, float degStart, float degEnd, float px, float py)
    : center(cen), rS(rs), rE(re), piS(degStart * kDegToRad), piE(degEnd * kDegToRad), perX(px), perY(py) {}

eng::Vec2 CarouselPath::Evaluate(float rate) {
  rate = std::clamp(rate, 0.0f, 1.0f);
  rad = piS + rate * (piE - piS);
  r = rS + rate * (rE - rS);
  ret = {center.x + perX * r * std::cos(rad), center.y + perY * r * std::sin(rad)};
  return ret;
}
