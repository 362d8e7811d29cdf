// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture from assets/art. Vector sprites (SVG) are drawn from rasters of exactly the pixel
// size they are shown at, so that a copy never scales: a size the sprite keeps for a few draws
// gets its own raster, made on the raster pool while the frames go on; while the size changes
// (a pinch, a scale animation) the nearest raster made so far is drawn, and a larger one is
// made when the drawn size outgrows it. Rasters no draw used for a while go. Bitmaps load once.

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace eng {

class RasterPool;
class SpriteRasterCache;

class Sprite {
 public:
  /// `pool` (may be null: rasters are then made on the frame) must outlive the sprite.
  Sprite(std::string name, std::filesystem::path file, std::string bytes, Vec2 nativeSize,
         bool isVector, SpriteRasterCache* cache, RasterPool* pool = nullptr);
  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  /// Reads the file; null (with a log line) when it is missing or not a picture.
  static std::shared_ptr<Sprite> load(std::string name, const std::filesystem::path& file,
                                      SpriteRasterCache* cache, RasterPool* pool = nullptr);

  const std::string& name() const { return name_; }
  /// Size in canvas units: the SVG's width and height, or the bitmap's pixels.
  Vec2 nativeSize() const { return nativeSize_; }
  bool isVector() const { return isVector_; }

  /// A texture for drawing at this many screen pixels (null if none can be made): of exactly
  /// that size once it has settled (see the top of this file), else the nearest one made. What
  /// the renderer has batched with a texture that goes is sent first. While the renderer
  /// collects, a raster this needs is noted there instead.
  SDL_Texture* texture(Renderer& renderer, Vec2 drawnPixels);

  /// Makes the rasters noted while collecting, several sprites at once on their own threads,
  /// for the next texture() calls that ask for them; rasters nobody asks for by the end of the
  /// next draw are dropped with dropUnusedRasters().
  static void makeRastersSideBySide(const std::vector<Renderer::RasterRequest>& requests);
  void dropUnusedRasters();
  /// Pixel size of the texture the last texture() call gave (0 before the first draw).
  int rasterWidth() const { return lastW_; }
  int rasterHeight() const { return lastH_; }
  /// How many textures the sprite holds, and their bytes of pixels.
  std::size_t textureCount() const;
  std::size_t textureBytes() const;
  /// Drops the textures no draw since `draw` (a Renderer::drawCount()) has used. Call between
  /// draws: nothing batched may still name them.
  void dropTexturesUnusedSince(int draw);
  /// The draw count at which the least recently drawn texture was last drawn, or none.
  std::optional<int> oldestTextureDraw() const;
  /// Drops the textures (renderer gone or recreated).
  void releaseTextures();

  /// The raster step for a drawn size while it changes: powers of 2^(1/4), at least 8 pixels
  /// on the long side.
  static int quantisedPixels(float pixels);
  /// Draws a size must be kept before it gets a raster of its own.
  static constexpr int kSettleDraws = 4;
  /// The part of the art that is wholly opaque about its middle, in fractions of its size
  /// (x and y from the top left), once a raster has been made and while one is held; none for
  /// art whose middle can be seen through, and for bitmaps.
  std::optional<SDL_FRect> opaqueInterior() const {
    return rasters_.empty() || !isVector_ ? std::nullopt : interior_;
  }

 private:
  struct Raster {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int lastDraw = 0;
  };
  // A size asked for in consecutive draws, since the draw `since`.
  struct Asked {
    int since = 0, last = 0;
  };
  // A raster the pool makes; the job and the sprite share it, so either may go first.
  struct Pending {
    int width = 0, height = 0;
    std::atomic<bool> done{false};
    SDL_Surface* surface = nullptr;
    ~Pending();
  };

  static std::uint64_t key(int width, int height) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(width)) << 32 | static_cast<std::uint32_t>(height);
  }
  /// The raster's size for drawing at `drawn` pixels: exactly that, within what a texture may hold.
  void exactSize(const Renderer& renderer, Vec2 drawn, int& width, int& height) const;
  SDL_Surface* rasterise(int width, int height);
  SDL_Texture* bitmapTexture(Renderer& drawer);
  /// Makes a texture of `surface` (which it frees) as a raster of that size; null on failure.
  Raster* adopt(Renderer& drawer, SDL_Surface* surface, int width, int height, int draw);
  void takeFinishedRasters(Renderer& drawer, int draw);
  bool pending(int width, int height) const;
  void makeOnPool(int width, int height);
  /// The raster nearest to `width` × `height` in scale, or null.
  Raster* nearest(int width, int height);
  SDL_Texture* use(Raster& raster, int draw);

  struct Prepared {
    int width, height;
    SDL_Surface* surface;
  };
  std::vector<Prepared> prepared_;  // made side by side, not yet asked for

  std::string name_;
  std::filesystem::path file_;
  std::shared_ptr<const std::string> bytes_;  // shared with the pool's jobs
  Vec2 nativeSize_;
  bool isVector_;
  SpriteRasterCache* cache_;
  RasterPool* pool_;
  SDL_Renderer* owner_ = nullptr;
  std::unordered_map<std::uint64_t, Raster> rasters_;
  std::unordered_map<std::uint64_t, Asked> asked_;
  std::vector<std::shared_ptr<Pending>> pending_;
  int lastW_ = 0, lastH_ = 0;
  // Rasters from this side on tell the opaque interior.
  static constexpr int kInteriorFromSide = 32;
  std::optional<SDL_FRect> interior_;
  bool interiorFound_ = false;
};

}  // namespace eng
