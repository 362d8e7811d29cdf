// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/tween_type.h"

#include <array>
#include <cmath>
#include <string>

namespace {

using Unit = float (*)(float);  // a curve over 0..1 that starts at 0 and ends at 1

constexpr float kPi = eng::kPi;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = kElasticPeriod * 1.5f;
// Makes inBack dip to about -0.1, near x = 0.42, before it rises to 1.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

float power(float x, int n) {
  float v = 1;
  for (int i = 0; i < n; ++i) v *= x;
  return v;
}
template <int N>
float inPower(float x) { return power(x, N); }
// The in curve turned half round, 1 - in(1 - x): for N = 2 and x = 0.25 that is 1 - 0.75² =
// 0.4375.
template <int N>
float outPower(float x) { return 1 - power(1 - x, N); }

float inSine(float x) { return 1 - std::cos(x * kPi / 2); }
float outSine(float x) { return std::sin(x * kPi / 2); }

// The power is still about 0.001 at x = 0, so that end is set by hand; outExpo does the same at 1.
float inExpo(float x) { return x == 0 ? 0 : std::pow(2.0f, 10 * (x - 1)); }
float outExpo(float x) { return x == 1 ? 1 : 1 - std::pow(2.0f, -10 * x); }

// Needs x within 0..1: above 1 the root is taken of a negative number and gives NaN.
float inCirc(float x) { return 1 - std::sqrt(1 - x * x); }
float outCirc(float x) { return std::sqrt(1 - (x - 1) * (x - 1)); }

// A sine shifted by a quarter period, so it is -1 at x = 0; this is what makes outElastic start
// from -1 + 1 = 0.
float elasticWave(float x, float period) {
  return std::sin((x - period / 4) * (2 * kPi) / period);
}
float inElastic(float x) {
  if (x == 0 || x == 1) return x;
  return -(std::pow(2.0f, 10 * (x - 1)) * elasticWave(x - 1, kElasticPeriod));
}
float outElastic(float x) {
  if (x == 0 || x == 1) return x;
  return std::pow(2.0f, -10 * x) * elasticWave(x, kElasticPeriod) + 1;
}
float inOutElastic(float x) {
  if (x == 0 || x == 1) return x;
  // t runs from -1 to 1. At t = 0 the wave is -1, so the halves meet: 0.5 on the left, -0.5 + 1 on
  // the right.
  float t = 2 * x - 1;
  if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * elasticWave(t, kElasticInOutPeriod);
  return 0.5f * std::pow(2.0f, -10 * t) * elasticWave(t, kElasticInOutPeriod) + 1;
}

float inBackWith(float x, float s) { return x * x * ((s + 1) * x - s); }
float inBack(float x) { return inBackWith(x, kBackOvershoot); }
float outBack(float x) { return 1 - inBackWith(1 - x, kBackOvershoot); }
float inOutBack(float x) {
  if (x < 0.5f) return inBackWith(2 * x, kBackInOutOvershoot) / 2;
  return 1 - inBackWith(2 - 2 * x, kBackInOutOvershoot) / 2;
}

// Four parabolas of equal steepness. The first rises from 0; the others dip to 0.75, 0.9375 and
// 0.984375, and each ends at 1, where the next begins.
float outBounce(float x) {
  constexpr float k = 7.5625f, w = 2.75f;
  if (x < 1 / w) return k * x * x;
  if (x < 2 / w) { x -= 1.5f / w; return k * x * x + 0.75f; }
  if (x < 2.5f / w) { x -= 2.25f / w; return k * x * x + 0.9375f; }
  x -= 2.625f / w;
  return k * x * x + 0.984375f;
}
float inBounce(float x) { return 1 - outBounce(1 - x); }

struct Family {
  const char* name;
  Unit in, out;
  Unit inOut;  // null: the in curve on the first half, the out curve on the second
};

// The order of the rows is tied to the values of TweenType, 1 + 4 * row + kind. Both unit and
// names count on it, so a row moved here changes the curve and the name of existing values.
constexpr std::array<Family, 10> kFamilies{{
    {"Quad", inPower<2>, outPower<2>, nullptr},
    {"Cubic", inPower<3>, outPower<3>, nullptr},
    {"Quart", inPower<4>, outPower<4>, nullptr},
    {"Quint", inPower<5>, outPower<5>, nullptr},
    {"Sine", inSine, outSine, nullptr},
    {"Expo", inExpo, outExpo, nullptr},
    {"Circ", inCirc, outCirc, nullptr},
    {"Elastic", inElastic, outElastic, inOutElastic},
    {"Back", inBack, outBack, inOutBack},
    {"Bounce", inBounce, outBounce, nullptr},
}};
// Within a family the curves follow in this order.
constexpr std::array<const char*, 4> kKinds{"In", "Out", "InOut", "OutIn"};
// Linear plus 10 families of 4 kinds makes 41. This catches a wrong count, not a wrong order.
static_assert(kTweenTypeCount == 1 + kFamilies.size() * kKinds.size());

float halves(Unit first, Unit second, float x) {
  if (x < 0.5f) return first(2 * x) / 2;
  return 0.5f + second(2 * x - 1) / 2;
}

float unit(TweenType type, float x) {
  // Value 7 becomes index 6: row 6 / 4 = 1 is Cubic and kind 6 % 4 = 2 is InOut. Linear becomes -1
  // and, like a value out of range, returns x.
  int index = static_cast<int>(type) - 1;
  if (index < 0 || index >= kTweenTypeCount - 1) return x;  // Linear
  const Family& f = kFamilies[static_cast<size_t>(index) / kKinds.size()];
  switch (index % kKinds.size()) {
    case 0: return f.in(x);
    case 1: return f.out(x);
    case 2: return f.inOut ? f.inOut(x) : halves(f.in, f.out, x);
    default: return halves(f.out, f.in, x);
  }
}

const std::array<std::string, kTweenTypeCount>& names() {
  // Built on the first call and kept from then on, so the views that tweenTypeName hands out stay
  // valid.
  static const std::array<std::string, kTweenTypeCount> table = [] {
    std::array<std::string, kTweenTypeCount> t;
    t[0] = "Linear";
    size_t i = 1;
    for (const Family& f : kFamilies) {
      for (const char* kind : kKinds) t[i++] = std::string("Ease") + kind + f.name;
    }
    return t;
  }();
  return table;
}

}  // namespace

std::string_view tweenTypeName(TweenType type) {
  int i = static_cast<int>(type);
  if (i < 0 || i >= kTweenTypeCount) return {};
  return names()[static_cast<size_t>(i)];
}

std::optional<TweenType> tweenTypeFromName(std::string_view name) {
  const auto& table = names();
  for (size_t i = 0; i < table.size(); ++i) {
    // The match is exact, case included: "EaseInQuad" is found, "easeInQuad" gives nullopt.
    if (table[i] == name) return static_cast<TweenType>(i);
  }
  return std::nullopt;
}

// `time` is not clamped, so the caller keeps it within 0..duration, as SlidingKnob does by
// stopping first.
float ease(TweenType type, float time, float start, float change, float duration) {
  // A move without duration counts as finished, which also avoids dividing by 0.
  if (duration <= 0) return start + change;
  return start + change * unit(type, time / duration);
}

// Both axes share the same progress, so the point stays on the straight line through start and
// goal, even when a curve overshoots.
eng::Vec2 ease(TweenType type, float time, eng::Vec2 start, eng::Vec2 change, float duration) {
  return {ease(type, time, start.x, change.x, duration),
          ease(type, time, start.y, change.y, duration)};
}

eng::Vec3 ease(TweenType type, float time, eng::Vec3 start, eng::Vec3 change, float duration) {
  return {ease(type, time, start.x, change.x, duration),
          ease(type, time, start.y, change.y, duration),
          ease(type, time, start.z, change.z, duration)};
}
