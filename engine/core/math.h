// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small value types shared by the whole engine: 2D and 3D vectors and RGBA colours.

#include <algorithm>
#include <cmath>

namespace eng {

// Provides plain float values for vectors and colours, with the arithmetic, blending and angle
// factors that go with them. Operators return new values, except Vec2's compound assignments,
// which change the object in place. Colour products and blends are not clamped, so a caller that
// needs 0..1 must see to it.
inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  /// Component-wise product, as used for scales and anchors.
  constexpr Vec2 scaled(Vec2 o) const { return {x * o.x, y * o.y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares components exactly, so results that differ only by rounding are unequal.
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
  /// Unit vector in the same direction, or zero for a zero vector.
  Vec2 normalized() const {
    float l = length();
    // The threshold avoids dividing by zero or by a vanishing length: {3, 4} gives {0.6, 0.8},
    // while a vector of length 1e-13 gives zero.
    return l > 1e-12f ? Vec2{x / l, y / l} : Vec2{};
  }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
};

/// Colour with components in 0..1, alpha 1 = opaque.
struct Color {
  // The default is opaque white, which leaves the other colour unchanged in a product.
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// t is not limited: lerp(10, 20, 0.5) is 15 and lerp(10, 20, 1.5) is 25.
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
// Alpha is blended apart from the colour parts, so halfway from clear() to white() is grey at half
// alpha, not white.
inline Color lerp(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
// NaN comes back as NaN, since it compares false with both bounds.
inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace eng
