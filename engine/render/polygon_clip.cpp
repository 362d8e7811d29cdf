// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "engine/render/renderer.h"

namespace eng {
namespace {
// Cuts a polygon down to the part inside a convex clip polygon, one clip edge at a time, with each
// edge working on what the previous one left. Corners created by a cut get blended texture
// coordinates and colours.
float cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

float signedArea(const std::vector<Vec2>& poly) {
  float area = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}

ScreenVertex mix(const ScreenVertex& a, const ScreenVertex& b, float t) {
  return {lerp(a.position, b.position, t), lerp(a.uv, b.uv, t), lerp(a.color, b.color, t)};
}
}  // namespace

std::vector<ScreenVertex> clipPolygon(const std::vector<ScreenVertex>& subject,
                                      const std::vector<Vec2>& clip) {
  if (clip.size() < 3) return {};
  // Makes the inside positive for either winding of the clip polygon.
  float orientation = signedArea(clip) >= 0 ? 1.0f : -1.0f;
  std::vector<ScreenVertex> out = subject;
  for (size_t e = 0; e < clip.size() && !out.empty(); ++e) {
    Vec2 a = clip[e], b = clip[(e + 1) % clip.size()];
    std::vector<ScreenVertex> in = std::move(out);
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
      const ScreenVertex& p = in[i];
      const ScreenVertex& q = in[(i + 1) % in.size()];
      float dp = cross(a, b, p.position) * orientation;
      float dq = cross(a, b, q.position) * orientation;
      if (dp >= 0) out.push_back(p);
      // The distances lie on different sides, so the divisor is never zero. With dp = 3 and dq =
      // -1 the cut is at t = 0.75.
      if ((dp >= 0) != (dq >= 0)) out.push_back(mix(p, q, dp / (dp - dq)));
    }
  }
  return out.size() >= 3 ? out : std::vector<ScreenVertex>{};
}

}  // namespace eng
