// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture from assets/art. Vector sprites (SVG) are rasterised at the pixel size they are drawn
// at, in steps of a quarter octave and at most the screen's size, again when drawn noticeably
// larger, and smaller again once they have long been drawn at half the size or less (a zoom
// that came back); bitmaps load once.

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace eng {

class SpriteRasterCache;

class Sprite {
 public:
  Sprite(std::string name, std::filesystem::path file, std::string bytes, Vec2 nativeSize,
         bool isVector, SpriteRasterCache* cache);
  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  /// Reads the file; null (with a log line) when it is missing or not a picture.
  static std::shared_ptr<Sprite> load(std::string name, const std::filesystem::path& file,
                                      SpriteRasterCache* cache);

  const std::string& name() const { return name_; }
  /// Size in canvas units: the SVG's width and height, or the bitmap's pixels.
  Vec2 nativeSize() const { return nativeSize_; }
  bool isVector() const { return isVector_; }

  /// A texture good for drawing at about this many screen pixels (null if it cannot be made).
  /// A larger raster replaces the old texture; what the renderer has batched with the old one
  /// is sent first. While the renderer collects, a raster this needs is noted there instead.
  SDL_Texture* texture(Renderer& renderer, Vec2 drawnPixels);

  /// Makes the rasters noted while collecting, several sprites at once on their own threads,
  /// for the next texture() calls that ask for them; rasters nobody asks for by the end of the
  /// next draw are dropped with dropUnusedRasters().
  static void makeRastersSideBySide(const std::vector<Renderer::RasterRequest>& requests);
  void dropUnusedRasters();
  /// Pixel size of the current raster (0 before the first draw).
  int rasterWidth() const { return rasterW_; }
  int rasterHeight() const { return rasterH_; }
  /// Bytes of pixels the textures hold.
  std::size_t textureBytes() const;
  /// Drops the textures (renderer gone or recreated).
  void releaseTextures();

  /// The raster step for a drawn size: powers of 2^(1/4), at least 8 pixels on the long side.
  static int quantisedPixels(float pixels);

 private:
  SDL_Surface* rasterise(int width, int height);

  struct Prepared {
    int width, height;
    SDL_Surface* surface;
  };
  std::vector<Prepared> prepared_;  // made side by side, not yet asked for

  std::string name_;
  std::filesystem::path file_;
  std::string bytes_;
  Vec2 nativeSize_;
  bool isVector_;
  SpriteRasterCache* cache_;
  SDL_Renderer* owner_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int rasterW_ = 0, rasterH_ = 0;
  // The largest raster step asked for since the last look at dropping back, and how many asks.
  static constexpr int kAsksBetweenDropBacks = 600;
  static constexpr float kDropBackRatio = 2.0f;
  int largestAsked_ = 0, asks_ = 0;
};

}  // namespace eng
