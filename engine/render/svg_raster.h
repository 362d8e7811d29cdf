// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Vector art made into pixels. A large raster is made in horizontal bands on several threads
// at once: the rasteriser works on one thread, and a full-screen backdrop of soft glows would
// otherwise hold a cold start for a tenth of a second on its own.

#include <SDL.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace eng {

/// What the root <svg> element says about its size.
struct SvgRoot {
  float width = 0, height = 0;  // plain numbers or px; 0 where missing
  std::optional<std::array<float, 4>> viewBox;
  std::size_t tagBegin = 0, tagEnd = 0;  // the start tag's place in the text
};

std::optional<SvgRoot> svgRoot(std::string_view svg);

/// The SVG document `svg` as pixels, fitted into `width` × `height` with the art's aspect kept
/// and rounded up to whole pixels, as SDL_image makes it. Null on failure; the caller frees.
SDL_Surface* rasteriseSvg(std::string_view svg, int width, int height);

/// The SVG document `svg` as exactly `width` × `height` pixels, the art stretched to fill them
/// where its aspect differs, so that it is drawn without scaling at that size. Needs a root
/// with a width and height or a viewBox; null otherwise or on failure. The caller frees.
SDL_Surface* rasteriseSvgExactly(std::string_view svg, int width, int height);

}  // namespace eng
