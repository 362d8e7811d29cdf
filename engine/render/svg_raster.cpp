// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/svg_raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/threads.h"

namespace eng {
namespace {

// Below about this many pixels a band is not worth its thread.
constexpr long long kPixelsPerBand = 512 * 512;
constexpr unsigned kMostBands = 8;

using Match = std::match_results<std::string_view::const_iterator>;

// Compiled once: a start reads the root of every sprite its first scene names.
const std::regex& heightAttribute() {
  static const std::regex re(R"(\sheight\s*=\s*["']\s*([0-9.]+)\s*(px)?\s*["'])");
  return re;
}

const std::regex& viewBoxAttribute() {
  static const std::regex re(
      R"(viewBox\s*=\s*["']\s*([-0-9.]+)[\s,]+([-0-9.]+)[\s,]+([0-9.]+)[\s,]+([0-9.]+)\s*["'])");
  return re;
}

SDL_Surface* rasteriseWhole(std::string_view svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return s;
}

// Enough digits that the rasteriser reads back the float it was given.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// `svg`, whose root is `root`, cut down to the rows [firstRow, firstRow + rows) of its raster
// at `scale` pixels per unit of its size: the root's height and viewBox narrowed, everything
// else as it was. Empty when the root lacks a width, a height or a viewBox.
std::optional<std::string> svgBand(std::string_view svg, const SvgRoot& root, float scale,
                                   int firstRow, int rows) {
  if (root.width <= 0 || root.height <= 0 || !root.viewBox || !(scale > 0) || rows < 1) {
    return std::nullopt;
  }
  const auto [x, y, width, height] = *root.viewBox;
  if (width <= 0 || height <= 0) return std::nullopt;
  const double unitsPerRow = height / (static_cast<double>(scale) * root.height);
  std::string tag(svg.substr(root.tagBegin, root.tagEnd - root.tagBegin));
  tag = std::regex_replace(tag, heightAttribute(), " height=\"" + number(rows / scale) + "\"",
                           std::regex_constants::format_first_only);
  tag = std::regex_replace(tag, viewBoxAttribute(),
                           "viewBox=\"" + number(x) + " " + number(y + firstRow * unitsPerRow) +
                               " " + number(width) + " " + number(rows * unitsPerRow) + "\"",
                           std::regex_constants::format_first_only);
  std::string band(svg.substr(0, root.tagBegin));
  band += tag;
  band += svg.substr(root.tagEnd);
  return band;
}

// `svg` with a root `width` × `height` pixels large that shows its whole viewBox stretched to
// fill it; empty when the root says nothing of its size.
std::optional<std::string> svgStretched(std::string_view svg, const SvgRoot& root, int width, int height) {
  std::array<float, 4> box{0, 0, root.width, root.height};
  if (root.viewBox) box = *root.viewBox;
  if (!(box[2] > 0) || !(box[3] > 0)) return std::nullopt;
  static const std::regex sizeAttributes(
      R"(\s(width|height|viewBox|preserveAspectRatio)\s*=\s*("[^"]*"|'[^']*'))");
  std::string tag(svg.substr(root.tagBegin, root.tagEnd - root.tagBegin));
  tag = std::regex_replace(tag, sizeAttributes, "");
  tag.insert(4, " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"" +
                    number(box[0]) + " " + number(box[1]) + " " + number(box[2]) + " " + number(box[3]) +
                    "\" preserveAspectRatio=\"none\"");
  std::string stretched(svg.substr(0, root.tagBegin));
  stretched += tag;
  stretched += svg.substr(root.tagEnd);
  return stretched;
}

}  // namespace

std::optional<SvgRoot> svgRoot(std::string_view svg) {
  static const std::regex svgTag(R"(<svg\b[^>]*>)");
  static const std::regex width(R"(\swidth\s*=\s*["']\s*([0-9.]+)\s*(px)?\s*["'])");
  Match m;
  if (!std::regex_search(svg.begin(), svg.end(), m, svgTag)) return std::nullopt;
  SvgRoot root;
  root.tagBegin = static_cast<std::size_t>(m.position(0));
  root.tagEnd = root.tagBegin + static_cast<std::size_t>(m.length(0));
  const std::string tag = m.str();
  std::smatch a;
  if (std::regex_search(tag, a, width)) root.width = std::stof(a[1].str());
  if (std::regex_search(tag, a, heightAttribute())) root.height = std::stof(a[1].str());
  if (std::regex_search(tag, a, viewBoxAttribute())) {
    root.viewBox = {std::stof(a[1].str()), std::stof(a[2].str()), std::stof(a[3].str()),
                    std::stof(a[4].str())};
  }
  return root;
}

SDL_Surface* rasteriseSvg(std::string_view svg, int width, int height) {
  const unsigned processors = std::min(processorCount(), kMostBands);
  const int bands = static_cast<int>(
      std::min<long long>(processors, static_cast<long long>(width) * height / kPixelsPerBand));
  const std::optional<SvgRoot> root = bands > 1 ? svgRoot(svg) : std::nullopt;
  if (!root || root->width <= 0 || root->height <= 0 || !root->viewBox || width < 1 || height < 1) {
    return rasteriseWhole(svg, width, height);
  }
  // The size SDL_image gives the whole raster, worked out as it does.
  const float scaleX = static_cast<float>(width) / root->width;
  const float scaleY = static_cast<float>(height) / root->height;
  const bool widthDecides = scaleX <= scaleY;
  const float scale = std::min(scaleX, scaleY);
  const int wholeWidth = static_cast<int>(std::ceil(root->width * scale));
  const int wholeHeight = static_cast<int>(std::ceil(root->height * scale));
  SDL_Surface* whole =
      SDL_CreateRGBSurfaceWithFormat(0, wholeWidth, wholeHeight, 32, SDL_PIXELFORMAT_RGBA32);
  if (!whole) return nullptr;

  // Each band writes its own rows of `whole`, so the threads share nothing else.
  std::vector<char> failed(static_cast<std::size_t>(bands), 0);
  auto makeBand = [&](int b) {
    const int first = wholeHeight * b / bands, rows = wholeHeight * (b + 1) / bands - first;
    const std::optional<std::string> document = svgBand(svg, *root, scale, first, rows);
    // The side that sets the scale of the whole sets the band's, so both scale alike.
    SDL_Surface* made =
        document ? rasteriseWhole(*document, widthDecides ? width : 0, widthDecides ? 0 : rows)
                 : nullptr;
    if (!made || made->format->format != SDL_PIXELFORMAT_RGBA32) {
      failed[static_cast<std::size_t>(b)] = 1;
      SDL_FreeSurface(made);
      return;
    }
    // The rasteriser may round the band a pixel up; the whole's rows are the ones that count.
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(std::min(made->w, wholeWidth));
    for (int row = 0; row < std::min(made->h, rows); ++row) {
      std::memcpy(static_cast<Uint8*>(whole->pixels) + (first + row) * whole->pitch,
                  static_cast<const Uint8*>(made->pixels) + row * made->pitch, rowBytes);
    }
    SDL_FreeSurface(made);
  };
  runSideBySide(static_cast<std::size_t>(bands), static_cast<unsigned>(bands),
                [&](std::size_t b) { makeBand(static_cast<int>(b)); });
  if (std::find(failed.begin(), failed.end(), 1) != failed.end()) {
    SDL_FreeSurface(whole);
    return rasteriseWhole(svg, width, height);
  }
  return whole;
}

SDL_Surface* rasteriseSvgExactly(std::string_view svg, int width, int height) {
  if (width < 1 || height < 1) return nullptr;
  const std::optional<SvgRoot> root = svgRoot(svg);
  const std::optional<std::string> stretched = root ? svgStretched(svg, *root, width, height) : std::nullopt;
  if (!stretched) return nullptr;
  SDL_Surface* made = rasteriseSvg(*stretched, width, height);
  // The rasteriser rounds up; at a whole scale of 1 nothing is left to round.
  if (made && (made->w != width || made->h != height)) {
    SDL_FreeSurface(made);
    return nullptr;
  }
  return made;
}

}  // namespace eng
