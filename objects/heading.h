// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Headings of the object layer: degrees of z rotation, 0 pointing up, turning counter-clockwise.

#include <cmath>

#include "engine/core/math.h"

/// The up direction turned counter-clockwise by deg degrees.
inline eng::Vec2 upTurnedBy(float deg) {
  const float r = deg * 3.14159265358979f / 180.0f;
  return {-std::sin(r), std::cos(r)};
}
