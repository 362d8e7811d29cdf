// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rotations and affine matrices for node placement. Euler angles follow the common engines'
// convention: degrees, applied about z first, then x, then y.

#include "engine/core/math.h"

namespace eng {

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  static Quat fromEulerDegrees(Vec3 euler);
  static Quat axisAngle(Vec3 axis, float radians);
  Quat operator*(Quat o) const;
  Quat inverse() const { return {-x, -y, -z, w}; }
  Vec3 rotate(Vec3 v) const;
  /// Normalised linear interpolation from a to b along the shorter way (t in 0..1).
  static Quat nlerp(Quat a, Quat b, float t);
  /// Euler degrees in 0..360 that give this rotation back.
  Vec3 toEulerDegrees() const;
};

/// Affine 3D transform stored as a 3x4 matrix (rotation/scale columns plus translation).
struct Mat4 {
  // m[row][col]; the fourth column is the translation.
  float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

  static Mat4 trs(Vec3 translation, Quat rotation, Vec3 scale);
  Mat4 operator*(const Mat4& o) const;
  Vec3 transformPoint(Vec3 p) const;
  Vec3 transformVector(Vec3 v) const;
  Vec3 translation() const { return {m[0][3], m[1][3], m[2][3]}; }
  /// Inverse of an invertible affine matrix; identity when singular.
  Mat4 inverse() const;
};

}  // namespace eng
