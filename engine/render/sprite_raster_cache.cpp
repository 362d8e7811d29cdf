// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/sprite_raster_cache.h"

#include <cstdint>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/files/cache_folder.h"
#include "engine/files/checksum.h"
#include "engine/render/raster_file.h"

namespace eng {
namespace {
// Bumped whenever the rasteriser's output for the same bytes, or the entries' layout, changes.
constexpr int kCacheFormat = 2;
}  // namespace

SpriteRasterCache::SpriteRasterCache(std::filesystem::path folder) : folder_(std::move(folder)) {
  if (folder_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) {
    logWarning("sprite cache folder ", logPath(folder_), " cannot be made: ", ec.message());
    folder_.clear();
  }
}

std::filesystem::path SpriteRasterCache::entryPath(std::string_view bytes, int w, int h) const {
  char name[80];
  std::snprintf(name, sizeof name, "%016llx-%zu-%dx%d-v%d.raster",
                static_cast<unsigned long long>(fnv1a64(std::as_bytes(std::span(bytes.data(), bytes.size())))), bytes.size(), w, h,
                kCacheFormat);
  return folder_ / name;
}

SDL_Surface* SpriteRasterCache::find(std::string_view bytes, int w, int h) {
  if (folder_.empty()) return nullptr;
  // The rasteriser may round a pixel up, so the entry is known by the size asked for; a missing
  // or damaged entry is simply made again.
  SDL_Surface* s = readRasterFile(entryPath(bytes, w, h));
  if (!s) {
    ++misses_;
    return nullptr;
  }
  ++hits_;
  markCacheEntryUsed(entryPath(bytes, w, h));
  return s;
}

void SpriteRasterCache::store(std::string_view bytes, int w, int h, SDL_Surface* surface) {
  if (folder_.empty() || !surface) return;
  std::vector<std::byte> entry = encodeRasterFile(surface);
  if (!entry.empty()) writeCacheEntry(entryPath(bytes, w, h), entry);
}

}  // namespace eng
