// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Easing from s to e by a progress t in 0..1: smoothstep, ease-in (t²) and ease-out
// ((2 − t)t). The weight is clamped, so a progress past 1 rests at e.

#include "engine/core/math.h"

class Easing {
 public:
  static float smooth(float s, float e, float t);
  static eng::Vec2 smooth(eng::Vec2 s, eng::Vec2 e, float t);
  static eng::Vec3 smooth(eng::Vec3 s, eng::Vec3 e, float t);
  static float easeIn(float s, float e, float t);
  static eng::Vec2 easeIn(eng::Vec2 s, eng::Vec2 e, float t);
  static eng::Vec3 easeIn(eng::Vec3 s, eng::Vec3 e, float t);
  static float easeOut(float s, float e, float t);
  static eng::Vec2 easeOut(eng::Vec2 s, eng::Vec2 e, float t);
  static eng::Vec3 easeOut(eng::Vec3 s, eng::Vec3 e, float t);
};
