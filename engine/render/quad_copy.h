// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Most of what is drawn is a picture on a rectangle, upright or turned in the screen's plane.
// Such a quad is drawn exactly, and far cheaper than as triangles, by SDL's rectangle copy:
// this finds the copy that draws a quad, or tells that only triangles can.

#include <SDL.h>

#include <optional>

#include "engine/render/renderer.h"

namespace eng {

struct QuadCopy {
  SDL_Rect source{};    // texels of the texture
  SDL_FRect target{};   // whole screen pixels, before the turn
  double angle = 0;     // degrees, clockwise on the screen, about the target's centre
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_Color color{255, 255, 255, 255};
  float pixelsPerTexel = 1;  // the larger of the two axes

  bool upright() const { return angle == 0 && flip == SDL_FLIP_NONE; }
  bool empty() const { return target.w <= 0 || target.h <= 0; }
};

SDL_Color toSdlColor(Color c);

/// The copy that draws this quad of a texture of that size, or none when the quad is no
/// rectangle, its colours differ, or its texture rectangle does not fall on whole texels.
std::optional<QuadCopy> findQuadCopy(const ScreenVertex quad[4], int textureWidth, int textureHeight);

/// An upright copy cut to the whole texels that cover `view`, drawing the same pixels there.
/// SDL scales a copy that crosses the screen's edge whole into a scratch surface first; cut, it
/// scales only what shows. A copy inside `view` comes back as it was.
QuadCopy cutToView(const QuadCopy& copy, const SDL_FRect& view);

/// Whether SDL's software renderer draws this turned copy more cheaply as its quad's two
/// triangles than as a turned copy (a scratch surface turned, then blended), as draw_bench
/// measures size by size: opaque art at every size (a turned copy without blending also masks
/// its corners away), see-through art from kTurnedTrianglesFromSide pixels across. Only near
/// one pixel a texel: triangles take the nearest texel where a turned copy smooths.
bool turnedCheaperAsTriangles(const QuadCopy& copy, bool opaque);
/// The side, in pixels, from which a turned see-through picture is drawn as triangles.
inline constexpr float kTurnedTrianglesFromSide = 96;

/// Whether the convex quad holds every corner of `rect`, whichever way round its corners run.
bool quadCovers(const ScreenVertex quad[4], const SDL_Rect& rect);

}  // namespace eng
