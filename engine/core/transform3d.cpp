// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/transform3d.h"

#include <cmath>

namespace eng {

// Builds rotations as quaternions and places nodes with 3x4 matrices. Euler angles become a
// product of axis rotations, rotate() applies such a quaternion to a vector, and trs() uses
// rotate() to fill the matrix columns. In both products the right operand acts first. rotate() and
// toEulerDegrees() count on unit length, which axisAngle() gives only for a unit axis.
Quat Quat::axisAngle(Vec3 axis, float radians) {
  float s = std::sin(radians / 2);
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(radians / 2)};
}

Quat Quat::fromEulerDegrees(Vec3 e) {
  Quat qx = axisAngle({1, 0, 0}, e.x * kDegToRad);
  Quat qy = axisAngle({0, 1, 0}, e.y * kDegToRad);
  Quat qz = axisAngle({0, 0, 1}, e.z * kDegToRad);
  return qy * qx * qz;
}

Quat Quat::nlerp(Quat a, Quat b, float t) {
  // q and -q are the same rotation; blend towards the one on a's side so the turn is short.
  float sign = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0 ? -1.0f : 1.0f;
  Quat q{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
         a.w + (b.w * sign - a.w) * t};
  float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  // Unit inputs with t in 0..1 never blend shorter than about 0.707; this keeps degenerate input
  // from dividing by zero.
  if (len < 1e-12f) return b;
  return {q.x / len, q.y / len, q.z / len, q.w / len};
}

Quat Quat::operator*(Quat o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::rotate(Vec3 v) const {
  // v' = v + 2w(q x v) + 2 q x (q x v)
  Vec3 q{x, y, z};
  auto cross = [](Vec3 a, Vec3 b) {
    return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  // For 90 degrees about z, q is (0, 0, 0.707) and w 0.707: v = (1, 0, 0) gives t = (0, 1.414, 0),
  // and the sum below is (0, 1, 0).
  Vec3 t = cross(q, v) * 2.0f;
  return v + t * w + cross(q, t);
}

Vec3 Quat::toEulerDegrees() const {
  // Inverse of the y * x * z composition.
  float sinX = 2 * (w * x - y * z);
  float ex, ey, ez;
  // Beyond about 89.2 degrees of x, the y and z turns share an axis, so z becomes 0 and y carries
  // both. This also keeps a sinX rounded past 1 out of asin, which would return NaN.
  if (std::fabs(sinX) > 0.9999f) {
    ex = std::copysign(kPi / 2, sinX);
    ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    ez = 0;
  } else {
    ex = std::asin(sinX);
    ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
    ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
  }
  auto wrap = [](float radians) {
    // fmod keeps the sign, so -90 needs the added turn to become 270; -0.0001 would end just under
    // 360 and becomes 0.
    float d = std::fmod(radians * kRadToDeg, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 359.9995f) d = 0;
    return d;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

Mat4 Mat4::trs(Vec3 t, Quat r, Vec3 s) {
  Vec3 cx = r.rotate({s.x, 0, 0});
  Vec3 cy = r.rotate({0, s.y, 0});
  Vec3 cz = r.rotate({0, 0, s.z});
  Mat4 out;
  out.m[0][0] = cx.x; out.m[0][1] = cy.x; out.m[0][2] = cz.x; out.m[0][3] = t.x;
  out.m[1][0] = cx.y; out.m[1][1] = cy.y; out.m[1][2] = cz.y; out.m[1][3] = t.y;
  out.m[2][0] = cx.z; out.m[2][1] = cy.z; out.m[2][2] = cz.z; out.m[2][3] = t.z;
  return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 out;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) {
      float v = m[r][0] * o.m[0][c] + m[r][1] * o.m[1][c] + m[r][2] * o.m[2][c];
      // The bottom row is not stored but counts as 0 0 0 1, so only the last column adds this
      // translation.
      if (c == 3) v += m[r][3];
      out.m[r][c] = v;
    }
  }
  return out;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vec3 Mat4::transformVector(Vec3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Mat4 Mat4::inverse() const {
  const auto& a = m;
  float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
              a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
              a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  // A uniform scale enters the determinant cubed, so a scale of 1e-7 already counts as singular.
  if (std::fabs(det) < 1e-20f) return Mat4{};
  float inv = 1.0f / det;
  Mat4 out;
  auto& b = out.m;
  b[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
  b[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
  b[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
  b[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
  b[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
  b[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
  b[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
  b[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
  b[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
  Vec3 t = translation();
  // Needs the finished 3x3 part of b. Scale 2 with t.x = 4 inverts to scale 0.5 and translation
  // -2, taking 10 back to 3.
  for (int r = 0; r < 3; ++r) b[r][3] = -(b[r][0] * t.x + b[r][1] * t.y + b[r][2] * t.z);
  return out;
}

}  // namespace eng
