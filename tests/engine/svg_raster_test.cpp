// SPDX-License-Identifier: GPL-3.0-or-later
// Large vector art is rasterised in bands on several threads; the bands must join into the
// picture the rasteriser makes in one piece.

#include "engine/render/svg_raster.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>

#include "engine/files/atomic_file.h"

namespace eng {
namespace {

SDL_Surface* inOnePiece(const std::string& svg, int width, int height) {
  return IMG_LoadSizedSVG_RW(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), width,
                             height);
}

// How two rasters differ as they show: colours weighted by their alpha, since the rasteriser
// gives see-through pixels the colour of their neighbours, which a band's edge changes.
struct Difference {
  int largest = 0;  // of any channel, 0..255
  long pixels = 0;  // that differ by more than rounding
};

Difference compare(SDL_Surface* a, SDL_Surface* b) {
  Difference d;
  for (int y = 0; y < a->h; ++y) {
    for (int x = 0; x < a->w; ++x) {
      const Uint8* p = static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4;
      const Uint8* q = static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4;
      int pixel = std::abs(p[3] - q[3]);
      for (int c = 0; c < 3; ++c)
        pixel = std::max(pixel, std::abs(p[c] * p[3] - q[c] * q[3]) / 255);
      d.largest = std::max(d.largest, pixel);
      d.pixels += pixel > 2;
    }
  }
  return d;
}

TEST(SvgRaster, BandsJoinIntoTheWholePicture) {
  const std::filesystem::path art = std::filesystem::path(PLOMET_SOURCE_ASSETS) / "art";
  // A band misplaced by a row, or missing, differs on every edge it holds. Curves are
  // flattened to within a quarter of a pixel, and a curve moved into a band may be flattened
  // otherwise, so a few edge pixels may differ by about that much of their colour.
  const struct {
    const char* file;
    int width, height;
  } cases[] = {
      {"space/stars_far.svg", 1448, 1448},            // soft glows over the whole picture
      {"space/stars_mid.svg", 1217, 1217},            // rows that do not share out evenly
      {"title/logo.svg", 1448, 1448},                 // strokes; the width sets the scale
      {"objects/circle/planet_mars.svg", 600, 1800},  // the height sets the scale
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::optional<std::string> svg = readWholeFile(art / c.file);
    ASSERT_TRUE(svg);
    SDL_Surface* banded = rasteriseSvg(*svg, c.width, c.height);
    SDL_Surface* whole = inOnePiece(*svg, c.width, c.height);
    ASSERT_TRUE(banded && whole);
    EXPECT_EQ(banded->w, whole->w);
    EXPECT_EQ(banded->h, whole->h);
    if (banded->w == whole->w && banded->h == whole->h) {
      const Difference d = compare(banded, whole);
      EXPECT_LE(d.largest, 100);
      EXPECT_LE(d.pixels, whole->w * whole->h / 200);
    }
    SDL_FreeSurface(banded);
    SDL_FreeSurface(whole);
  }
}

// Without a viewBox to narrow, the picture is made in one piece, as before.
TEST(SvgRaster, ArtWithoutAViewBoxIsMadeWhole) {
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
    <circle cx="100" cy="50" r="40" fill="#3080ff"/></svg>)";
  SDL_Surface* made = rasteriseSvg(svg, 2000, 1000);
  SDL_Surface* whole = inOnePiece(svg, 2000, 1000);
  ASSERT_TRUE(made && whole);
  ASSERT_EQ(made->w, whole->w);
  ASSERT_EQ(made->h, whole->h);
  EXPECT_EQ(compare(made, whole).largest, 0);
  SDL_FreeSurface(made);
  SDL_FreeSurface(whole);
}

// Rasterised to an exact size, the whole art fills it, stretched where the aspects differ, and
// a large raster's bands stretch alike. The art: a red left half and a blue right half.
TEST(SvgRaster, ExactRastersAreTheSizeAskedWithTheArtStretchedToFill) {
  const std::string halves = R"(<rect width="100" height="100" fill="#ff0000"/>
    <rect x="100" width="100" height="100" fill="#0000ff"/></svg>)";
  const struct {
    const char* name;
    std::string root;
    int width, height;
  } cases[] = {
      {"at its own size", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)", 200, 100},
      {"wider", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">)", 330,
       70},
      {"taller, in bands",
       R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100" preserveAspectRatio="xMidYMid">)", 900,
       1400},
      {"in px, between pixels", R"(<svg width="200px" height="100px" xmlns="http://www.w3.org/2000/svg">)", 101, 37},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Surface* made = rasteriseSvgExactly(c.root + halves, c.width, c.height);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->w, c.width);
    EXPECT_EQ(made->h, c.height);
    auto pixel = [&](int x, int y) {
      const Uint8* p = static_cast<const Uint8*>(made->pixels) + y * made->pitch + x * 4;
      Uint8 r, g, b, a;
      SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), made->format, &r, &g, &b, &a);
      return std::array<int, 4>{r, g, b, a};
    };
    for (int y : {1, c.height / 2, c.height - 2}) {
      EXPECT_EQ(pixel(1, y), (std::array<int, 4>{255, 0, 0, 255})) << "left edge, row " << y;
      EXPECT_EQ(pixel(c.width / 2 - 2, y), (std::array<int, 4>{255, 0, 0, 255})) << "left of the middle, row " << y;
      EXPECT_EQ(pixel(c.width / 2 + 2, y), (std::array<int, 4>{0, 0, 255, 255})) << "right of the middle, row " << y;
      EXPECT_EQ(pixel(c.width - 2, y), (std::array<int, 4>{0, 0, 255, 255})) << "right edge, row " << y;
    }
    SDL_FreeSurface(made);
  }
  EXPECT_FALSE(rasteriseSvgExactly(R"(<svg xmlns="http://www.w3.org/2000/svg">)" + halves, 10, 10))
      << "art that says nothing of its size";
}

}  // namespace
}  // namespace eng
