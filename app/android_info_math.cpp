// SPDX-License-Identifier: GPL-3.0-or-later
// Random, easing, angle and parsing helpers of AndroidInfo.

#include "app/android_info.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <random>

#include "engine/runtime/runtime.h"

namespace {

// 180/π in single precision.
constexpr float kRadiansToDegrees = 57.29578f;
constexpr int kMixPasses = 3;

std::vector<int> iota(int count) {
  // A negative count becomes an empty list; cast to size_t unclamped, -1 would ask for a huge one.
  std::vector<int> v(static_cast<size_t>(std::max(count, 0)));
  std::iota(v.begin(), v.end(), 0);
  return v;
}

// One formula for floats and vectors: the weight turns progress t into the share of the way from s
// to e. The weights used here end at 1, so the result does not overshoot e.
template <typename V, typename Weight>
V ease(V s, V e, float t, Weight weight) {
  return s + (e - s) * weight(t);
}

// The clamp acts on the weight, not on t. A t of 0.25 gives 0.0625 * 2.5 = 0.15625, and 0.5 gives
// exactly 0.5.
float smoothWeight(float t) { return std::clamp(t * t * (3 - 2 * t), 0.0f, 1.0f); }
float easeInWeight(float t) { return std::min(t * t, 1.0f); }
// Fast at first, slow at the end: t = 0.5 already gives 1.5 * 0.5 = 0.75, where easeInWeight gives
// 0.25.
float easeOutWeight(float t) { return std::clamp((2 - t) * t, 0.0f, 1.0f); }

// Whole-text number: blanks around it and a leading '+' are allowed, anything else is not.
template <typename T>
bool parseWhole(std::string_view s, T& out) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  // from_chars does not accept a leading '+', so it is removed here. "+-5" keeps its plus and is
  // therefore refused, as is a lone "+".
  if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
  if (s.empty()) return false;
  T value{};
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars stops quietly at the first character it cannot use, so "12abc" is caught by the end
  // check; a number too large for T is caught by the error code.
  if (error != std::errc() || end != s.data() + s.size()) return false;
  // Written on success alone: the tryParse overloads pass their default in as `out` and count on
  // it surviving a failure.
  out = value;
  return true;
}

}  // namespace

std::vector<int> AndroidInfo::getRandomNums(int max) {
  std::vector<int> nums = iota(max);
  // A generator of its own for the call, seeded from the engine's so runs with a seed repeat.
  std::mt19937 generator(static_cast<std::mt19937::result_type>(eng::runtime().random()));
  // Each step swaps a random one of the first n entries into slot n-1, which is then final. For
  // max = 3, slot 2 is drawn from slots 0 to 2, then slot 1 from 0 and 1. Below 2 nothing is left
  // to mix.
  for (int n = max; n >= 2; --n) {
    std::uniform_int_distribution<int> pick(0, n - 1);
    std::swap(nums[static_cast<size_t>(pick(generator))], nums[static_cast<size_t>(n - 1)]);
  }
  return nums;
}

std::vector<int> AndroidInfo::makeRandomInt(int num) {
  std::vector<int> nums = iota(num);
  // The distribution needs an upper bound of at least 0, so an empty list returns before it is
  // built.
  if (num <= 0) return nums;
  // Taken by reference, so the draws advance the engine's own generator.
  std::mt19937& generator = eng::runtime().random;
  std::uniform_int_distribution<int> pick(0, num - 1);
  for (int pass = 0; pass < kMixPasses; ++pass) {
    for (int j = 0; j < num; ++j) {
      // Entries are only swapped, so every number still appears exactly once after the passes.
      std::swap(nums[static_cast<size_t>(pick(generator))], nums[static_cast<size_t>(j)]);
    }
  }
  return nums;
}

float AndroidInfo::getPlusMinusRange(float f, float t) {
  std::mt19937& generator = eng::runtime().random;
  // The distribution needs its bounds in ascending order, while callers may give f and t either
  // way round.
  float v = std::uniform_real_distribution<float>(std::min(f, t), std::max(f, t))(generator);
  // A second draw picks the sign: bounds 2 and 5 give a value from 2 to 5 or from -5 to -2.
  if (std::uniform_real_distribution<float>(0, 1)(generator) >= 0.5f) v = -v;
  return v;
}

float AndroidInfo::myLerp1(float s, float e, float t) { return ease(s, e, t, smoothWeight); }
eng::Vec2 AndroidInfo::myLerp1(eng::Vec2 s, eng::Vec2 e, float t) { return ease(s, e, t, smoothWeight); }
eng::Vec3 AndroidInfo::myLerp1(eng::Vec3 s, eng::Vec3 e, float t) { return ease(s, e, t, smoothWeight); }
float AndroidInfo::myLerp2(float s, float e, float t) { return ease(s, e, t, easeInWeight); }
eng::Vec2 AndroidInfo::myLerp2(eng::Vec2 s, eng::Vec2 e, float t) { return ease(s, e, t, easeInWeight); }
eng::Vec3 AndroidInfo::myLerp2(eng::Vec3 s, eng::Vec3 e, float t) { return ease(s, e, t, easeInWeight); }
float AndroidInfo::myLerp3(float s, float e, float t) { return ease(s, e, t, easeOutWeight); }
eng::Vec2 AndroidInfo::myLerp3(eng::Vec2 s, eng::Vec2 e, float t) { return ease(s, e, t, easeOutWeight); }
eng::Vec3 AndroidInfo::myLerp3(eng::Vec3 s, eng::Vec3 e, float t) { return ease(s, e, t, easeOutWeight); }

float AndroidInfo::get180(float f) {
  // A single turn is added or taken: 270 becomes -90 and -190 becomes 170.
  if (f < -180) f += 360;
  if (f > 180) f -= 360;
  return f;
}

// Counted anticlockwise from the x axis: (1, 0) gives 0 and (0, 1) gives 90.
float AndroidInfo::getDegXY(eng::Vec2 v) { return get180(std::atan2(v.y, v.x) * kRadiansToDegrees); }

int AndroidInfo::tryParse(std::string_view s, int n) {
  // The result flag can be ignored because n changes only on success: " 42 " returns 42, "4x"
  // returns the default. The type of the default picks the overload.
  parseWhole(s, n);
  return n;
}

float AndroidInfo::tryParse(std::string_view s, float f) {
  parseWhole(s, f);
  return f;
}

std::int64_t AndroidInfo::tryParse(std::string_view s, std::int64_t l) {
  parseWhole(s, l);
  return l;
}

void AndroidInfo::initArrayBool(std::vector<bool>& ary, bool val) { std::fill(ary.begin(), ary.end(), val); }

int AndroidInfo::valueCountBool(const std::vector<bool>& ary, bool val) {
  return static_cast<int>(std::count(ary.begin(), ary.end(), val));
}
