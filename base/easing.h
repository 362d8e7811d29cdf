// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Easing from `from` to `to` by a progress t in 0..1: smoothstep, ease-in (t²) and ease-out
// ((2 − t)t). The weight is clamped, so a progress past 1 rests at `to`.

#include "engine/core/math.h"

class Easing {
 public:
  static float smooth(float from, float to, float t);
  static eng::Vec2 smooth(eng::Vec2 from, eng::Vec2 to, float t);
  static eng::Vec3 smooth(eng::Vec3 from, eng::Vec3 to, float t);
  static float easeIn(float from, float to, float t);
  static eng::Vec2 easeIn(eng::Vec2 from, eng::Vec2 to, float t);
  static eng::Vec3 easeIn(eng::Vec3 from, eng::Vec3 to, float t);
  static float easeOut(float from, float to, float t);
  static eng::Vec2 easeOut(eng::Vec2 from, eng::Vec2 to, float t);
  static eng::Vec3 easeOut(eng::Vec3 from, eng::Vec3 to, float t);
};
