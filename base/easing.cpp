// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/easing.h"

#include <algorithm>

namespace {

// Blends two floats or vectors by a weight computed from the progress t. Each public overload
// passes its ends and one of three weight functions to this shared template, which adds the
// weighted difference to the start. The weights stay within 0..1, so a result does not leave the
// span between the two ends.
template <typename V, typename Weight>
V ease(V from, V to, float t, Weight weight) {
  return from + (to - from) * weight(t);
}

// At t = 0.25 the weight is 0.0625 * 2.5 = 0.15625, and at 0.5 it is exactly 0.5.
float smoothWeight(float t) { return std::clamp(t * t * (3 - 2 * t), 0.0f, 1.0f); }
// A square is never negative, so only the upper bound needs a limit; t = 0.5 gives 0.25.
float easeInWeight(float t) { return std::min(t * t, 1.0f); }
// The mirror of ease-in: t = 0.5 gives 1.5 * 0.5 = 0.75.
float easeOutWeight(float t) { return std::clamp((2 - t) * t, 0.0f, 1.0f); }

}  // namespace

float Easing::smooth(float from, float to, float t) {
  return ease(from, to, t, smoothWeight);
}
eng::Vec2 Easing::smooth(eng::Vec2 from, eng::Vec2 to, float t) {
  return ease(from, to, t, smoothWeight);
}
eng::Vec3 Easing::smooth(eng::Vec3 from, eng::Vec3 to, float t) {
  return ease(from, to, t, smoothWeight);
}
float Easing::easeIn(float from, float to, float t) {
  return ease(from, to, t, easeInWeight);
}
eng::Vec2 Easing::easeIn(eng::Vec2 from, eng::Vec2 to, float t) {
  return ease(from, to, t, easeInWeight);
}
eng::Vec3 Easing::easeIn(eng::Vec3 from, eng::Vec3 to, float t) {
  return ease(from, to, t, easeInWeight);
}
float Easing::easeOut(float from, float to, float t) {
  return ease(from, to, t, easeOutWeight);
}
eng::Vec2 Easing::easeOut(eng::Vec2 from, eng::Vec2 to, float t) {
  return ease(from, to, t, easeOutWeight);
}
eng::Vec3 Easing::easeOut(eng::Vec3 from, eng::Vec3 to, float t) {
  return ease(from, to, t, easeOutWeight);
}
