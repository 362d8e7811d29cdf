// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/quad_copy.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {
namespace {
constexpr float kUvEpsilon = 1e-5f;
// Turns this close to a quarter are taken as exact, so SDL's exact quarter-turn copy is used.
constexpr double kSnapDegrees = 0.01;

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool sameColor(const ScreenVertex q[4]) {
  SDL_Color c0 = toSdlColor(q[0].color);
  for (int i = 1; i < 4; ++i) {
    SDL_Color c = toSdlColor(q[i].color);
    if (c.r != c0.r || c.g != c0.g || c.b != c0.b || c.a != c0.a) return false;
  }
  return true;
}

/// One axis of the texture rectangle on whole texels: false when rounding it would move the
/// picture by more than half a pixel.
bool wholeTexels(float from, float to, int texels, float pixels, int& start, int& length, float& perTexel) {
  float a = std::min(from, to) * static_cast<float>(texels), b = std::max(from, to) * static_cast<float>(texels);
  if (b - a <= 0) return false;
  perTexel = pixels / (b - a);
  long ra = std::lround(a), rb = std::lround(b);
  if (ra < 0 || rb > texels || rb <= ra) return false;
  if (std::fabs(static_cast<float>(ra) - a) * perTexel > 0.5f || std::fabs(static_cast<float>(rb) - b) * perTexel > 0.5f) {
    return false;
  }
  start = static_cast<int>(ra);
  length = static_cast<int>(rb - ra);
  return true;
}

float roundEdge(float x) { return std::round(x); }
}  // namespace

SDL_Color toSdlColor(Color c) {
  auto byte = [](float f) { return static_cast<Uint8>(std::lround(clamp01(f) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

QuadCopy cutToView(const QuadCopy& copy, const SDL_FRect& view) {
  QuadCopy cut = copy;
  // One axis: the texels [first, last) whose pixels meet [from, to), and where they land.
  auto axis = [](float start, float pixels, int texel0, int texels, float from, float to, int& srcStart,
                 int& srcLength, float& dstStart, float& dstLength) {
    if (start >= from && start + pixels <= to) return;
    const float perTexel = pixels / static_cast<float>(texels);
    const int first = std::clamp(static_cast<int>(std::floor((from - start) / perTexel)), 0, texels);
    const int last = std::clamp(static_cast<int>(std::ceil((to - start) / perTexel)), first, texels);
    const float x0 = roundEdge(start + static_cast<float>(first) * perTexel);
    const float x1 = roundEdge(start + static_cast<float>(last) * perTexel);
    srcStart = texel0 + first;
    srcLength = last - first;
    dstStart = x0;
    dstLength = x1 - x0;
  };
  axis(copy.target.x, copy.target.w, copy.source.x, copy.source.w, view.x, view.x + view.w, cut.source.x,
       cut.source.w, cut.target.x, cut.target.w);
  axis(copy.target.y, copy.target.h, copy.source.y, copy.source.h, view.y, view.y + view.h, cut.source.y,
       cut.source.h, cut.target.y, cut.target.h);
  return cut;
}

bool turnedCheaperAsTriangles(const QuadCopy& copy, bool opaque) {
  // Enlarged or shrunk, nearest texels would show as blocks or sparkle.
  constexpr float kMostPixelsPerTexel = 1.25f;
  if (copy.angle == 0 || copy.pixelsPerTexel > kMostPixelsPerTexel || copy.pixelsPerTexel < 1 / kMostPixelsPerTexel) {
    return false;
  }
  return opaque || std::min(copy.target.w, copy.target.h) >= kTurnedTrianglesFromSide;
}

bool quadCovers(const ScreenVertex quad[4], const SDL_Rect& rect) {
  const Vec2 corners[4] = {{static_cast<float>(rect.x), static_cast<float>(rect.y)},
                           {static_cast<float>(rect.x + rect.w), static_cast<float>(rect.y)},
                           {static_cast<float>(rect.x + rect.w), static_cast<float>(rect.y + rect.h)},
                           {static_cast<float>(rect.x), static_cast<float>(rect.y + rect.h)}};
  bool left = true, right = true;
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = quad[i].position, edge = quad[(i + 1) % 4].position - a;
    for (const Vec2& p : corners) {
      const float side = edge.x * (p.y - a.y) - edge.y * (p.x - a.x);
      left = left && side >= 0;
      right = right && side <= 0;
    }
  }
  return left || right;
}

std::optional<QuadCopy> findQuadCopy(const ScreenVertex q[4], int textureWidth, int textureHeight) {
  if (textureWidth <= 0 || textureHeight <= 0 || !sameColor(q)) return std::nullopt;
  Vec2 e1 = q[1].position - q[0].position, e3 = q[3].position - q[0].position;
  float l1 = e1.length(), l3 = e3.length();
  if (l1 <= 0 || l3 <= 0) return std::nullopt;
  // A rectangle on the screen ...
  if ((q[2].position - (q[1].position + e3)).length() > 1e-3f * std::max(l1, l3) + 1e-3f) return std::nullopt;
  if (std::fabs(e1.dot(e3)) > 1e-4f * l1 * l3) return std::nullopt;
  // ... showing an upright rectangle of the texture.
  Vec2 d1 = q[1].uv - q[0].uv, d3 = q[3].uv - q[0].uv;
  if ((q[2].uv - (q[1].uv + d3)).length() > kUvEpsilon) return std::nullopt;
  Vec2 alongU, alongV;  // screen vectors across the texture rectangle, in +u and +v
  Vec2 uRange, vRange;
  if (std::fabs(d1.y) <= kUvEpsilon && std::fabs(d3.x) <= kUvEpsilon) {
    alongU = e1 * (d1.x > 0 ? 1.0f : -1.0f);
    alongV = e3 * (d3.y > 0 ? 1.0f : -1.0f);
    uRange = {q[0].uv.x, q[1].uv.x};
    vRange = {q[0].uv.y, q[3].uv.y};
  } else if (std::fabs(d1.x) <= kUvEpsilon && std::fabs(d3.y) <= kUvEpsilon) {
    alongU = e3 * (d3.x > 0 ? 1.0f : -1.0f);
    alongV = e1 * (d1.y > 0 ? 1.0f : -1.0f);
    uRange = {q[0].uv.x, q[3].uv.x};
    vRange = {q[0].uv.y, q[1].uv.y};
  } else {
    return std::nullopt;
  }
  QuadCopy copy;
  float width = alongU.length(), height = alongV.length();
  float perTexelX = 0, perTexelY = 0;
  if (!wholeTexels(uRange.x, uRange.y, textureWidth, width, copy.source.x, copy.source.w, perTexelX) ||
      !wholeTexels(vRange.x, vRange.y, textureHeight, height, copy.source.y, copy.source.h, perTexelY)) {
    return std::nullopt;
  }
  copy.pixelsPerTexel = std::max(perTexelX, perTexelY);
  bool mirrored = cross(alongU, alongV) < 0;
  double angle = mirrored ? std::atan2(-alongU.y, -alongU.x) : std::atan2(alongU.y, alongU.x);
  angle = std::fmod(angle * 180.0 / M_PI + 360.0, 360.0);
  double quarter = std::round(angle / 90.0) * 90.0;
  if (std::fabs(angle - quarter) < kSnapDegrees) angle = std::fmod(quarter, 360.0);
  copy.flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  // Half a turn is a flip both ways, which SDL copies without turning.
  if (angle == 180) {
    angle = 0;
    copy.flip = mirrored ? SDL_FLIP_VERTICAL : static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL);
  }
  copy.angle = angle;
  Vec2 centre = (q[0].position + q[2].position) * 0.5f;
  // A whole texture shown within a pixel of its own size is copied at exactly its size, which
  // SDL copies without scaling: a raster made for the size it is drawn at lands on whole pixels
  // wherever it moves. Parts of a texture (tiles that meet) keep their rounded edges.
  const bool whole = copy.source.w == textureWidth && copy.source.h == textureHeight;
  auto span = [whole](float middle, float pixels, int texels) {
    if (whole && std::fabs(pixels - static_cast<float>(texels)) < 1) {
      const float start = roundEdge(middle - static_cast<float>(texels) / 2);
      return std::pair{start, start + static_cast<float>(texels)};
    }
    return std::pair{roundEdge(middle - pixels / 2), roundEdge(middle + pixels / 2)};
  };
  const auto [x0, x1] = span(centre.x, width, copy.source.w);
  const auto [y0, y1] = span(centre.y, height, copy.source.h);
  copy.target = {x0, y0, x1 - x0, y1 - y0};
  copy.color = toSdlColor(q[0].color);
  return copy;
}

}  // namespace eng
