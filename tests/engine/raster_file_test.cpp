// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite cache's entries: folded pixels that read back exactly, and damaged or odd files
// that read as a miss.

#include "engine/render/raster_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/files/atomic_file.h"
#include "tests/engine/scratch_folder.h"

namespace eng {
namespace {

// A 9 × 4 sprite: clear space that runs across row ends, a flat fill, an edge of single pixels
// and a pair too short to fold.
SDL_Surface* makeArt(Uint32 format) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 9, 4, SDL_BITSPERPIXEL(format), format);
  // Colours are mapped through the surface's own format. RGB24 has no alpha, so there the clear
  // pixels become plain black.
  const Uint32 clear = SDL_MapRGBA(s->format, 0, 0, 0, 0), fill = SDL_MapRGBA(s->format, 255, 200, 0, 255);
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      // The clear run covers the 9 pixels of row 0 and the first 2 of row 1, 11 in all, so folding
      // has to carry on across a row end. The fill after it is 7 pixels long.
      Uint32 pixel = clear;
      if (y == 1 && x >= 2) pixel = fill;
      // Each pixel differs from its neighbour, and the factors stay within a byte: 8 * 28 is 224
      // and 8 * 30 is 240. At x = 0 alpha is 0 but the colour is not, so in formats with alpha a
      // transparent pixel must keep its colour.
      if (y == 2) pixel = SDL_MapRGBA(s->format, static_cast<Uint8>(x * 28), 90, 40, static_cast<Uint8>(x * 30));
      if (y == 3 && (x == 4 || x == 5)) pixel = fill;
      SDL_FillRect(s, std::array<SDL_Rect, 1>{{{x, y, 1, 1}}}.data(), pixel);
    }
  }
  return s;
}

// Brings a surface to one format so that art and result can be compared across formats. The caller
// keeps its surface; only the converted copy is freed here.
std::vector<Uint32> argbPixels(SDL_Surface* s) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  std::vector<Uint32> pixels(static_cast<size_t>(argb->w) * argb->h);
  for (int y = 0; y < argb->h; ++y) {
    // Rows are copied one by one because the pitch may be larger than the width times 4.
    std::memcpy(pixels.data() + static_cast<size_t>(y) * argb->w,
                static_cast<const Uint8*>(argb->pixels) + y * argb->pitch, argb->w * 4u);
  }
  SDL_FreeSurface(argb);
  return pixels;
}

void writeBytes(const std::filesystem::path& file, const std::vector<std::byte>& bytes) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

TEST(RasterFile, EveryPixelReadsBackInEachFormat) {
  test::ScratchFolder folder;
  // 32-bit formats are kept as they are; others come back as ARGB8888 with the same colours.
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB24}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    SDL_Surface* art = makeArt(format);
    const std::vector<std::byte> bytes = encodeRasterFile(art);
    ASSERT_FALSE(bytes.empty());
    // Unfolded, the 36 pixels would take 144 bytes at 4 bytes each. The encoded file must be
    // smaller even with its header.
    EXPECT_LT(bytes.size(), 9u * 4 * 4) << "the clear space and the fill are folded";
    writeBytes(folder / "art.raster", bytes);
    SDL_Surface* back = readRasterFile(folder / "art.raster");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 9);
    EXPECT_EQ(back->h, 4);
    EXPECT_EQ(back->format->format, SDL_BITSPERPIXEL(format) == 32 ? format : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
    EXPECT_EQ(argbPixels(back), argbPixels(art));
    // The surface returned by the reader belongs to the caller.
    SDL_FreeSurface(back);
    SDL_FreeSurface(art);
  }
}

TEST(RasterFile, DamagedOrOddFilesAreMisses) {
  test::ScratchFolder folder;
  SDL_Surface* art = makeArt(SDL_PIXELFORMAT_ARGB8888);
  const std::vector<std::byte> good = encodeRasterFile(art);
  SDL_FreeSurface(art);
  struct Damage {
    const char* name;
    std::function<void(std::vector<std::byte>&)> apply;
  };
  // Overwrites four bytes in native byte order; memcpy avoids any alignment demand on the offset.
  auto setWord = [](std::vector<std::byte>& bytes, size_t at, std::uint32_t value) {
    std::memcpy(bytes.data() + at, &value, 4);
  };
  // Each entry does one kind of damage. The flipped bit leaves the length and header intact, so
  // only a check of the content can notice it. "wider" claims 10 pixels where the art has 9, and
  // "huge" must be refused without trusting the claimed size.
  const Damage damages[] = {
      {"empty", [](auto& bytes) { bytes.clear(); }},
      {"truncated", [](auto& bytes) { bytes.resize(bytes.size() - 3); }},
      {"pixel flipped", [](auto& bytes) { bytes[bytes.size() - 12] ^= std::byte{0x10}; }},
      {"wrong magic", [](auto& bytes) { bytes[1] = std::byte{'X'}; }},
      {"wider", [&](auto& bytes) { setWord(bytes, 16, 10); }},
      {"huge", [&](auto& bytes) { setWord(bytes, 16, 0x7fffffff); }},
      {"not 32-bit", [&](auto& bytes) { setWord(bytes, 12, SDL_PIXELFORMAT_RGB24); }},
      {"grown at the end", [](auto& bytes) { bytes.push_back(std::byte{0}); }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // Damage is applied to a new copy, so the cases do not add up.
    std::vector<std::byte> bytes = good;
    damage.apply(bytes);
    writeBytes(folder / "art.raster", bytes);
    EXPECT_EQ(readRasterFile(folder / "art.raster"), nullptr);
  }
  EXPECT_EQ(readRasterFile(folder / "missing.raster"), nullptr);
}

}  // namespace
}  // namespace eng
