// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rasterised sprites kept on disk, keyed by the file's content and the pixel size, so a second
// start does not rasterise the same art again.

#include <SDL.h>

#include <atomic>
#include <filesystem>
#include <string_view>

namespace eng {

class SpriteRasterCache {
 public:
  /// An empty folder disables the cache.
  explicit SpriteRasterCache(std::filesystem::path folder);

  /// A cached raster of these bytes at this size, or null. The caller frees the surface.
  /// find() and store() may run on several threads at once.
  SDL_Surface* find(std::string_view contentBytes, int width, int height);
  void store(std::string_view contentBytes, int width, int height, SDL_Surface* surface);
  int hits() const { return hits_; }
  int misses() const { return misses_; }

 private:
  std::filesystem::path entryPath(std::string_view contentBytes, int width, int height) const;
  std::filesystem::path folder_;
  std::atomic<int> hits_ = 0, misses_ = 0;
};

}  // namespace eng
