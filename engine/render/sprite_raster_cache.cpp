// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/sprite_raster_cache.h"

#include <SDL_image.h>

#include <cstdint>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/files/atomic_file.h"

namespace eng {
namespace {
// Bumped whenever the rasteriser's output for the same bytes could change.
constexpr int kCacheFormat = 1;

std::uint64_t fnv1a(std::string_view bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) { h ^= c; h *= 1099511628211ull; }
  return h;
}

// Collects what SDL writes through an RWops into a string.
struct MemoryWriter {
  std::string bytes;
  static size_t write(SDL_RWops* ctx, const void* data, size_t size, size_t n) {
    auto* self = static_cast<MemoryWriter*>(ctx->hidden.unknown.data1);
    self->bytes.append(static_cast<const char*>(data), size * n);
    return n;
  }
  static Sint64 seek(SDL_RWops* ctx, Sint64 offset, int whence) {
    auto* self = static_cast<MemoryWriter*>(ctx->hidden.unknown.data1);
    return offset == 0 && whence == RW_SEEK_CUR ? static_cast<Sint64>(self->bytes.size()) : -1;
  }
  static int close(SDL_RWops*) { return 0; }
};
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
  std::snprintf(name, sizeof name, "%016llx-%zu-%dx%d-v%d.png",
                static_cast<unsigned long long>(fnv1a(bytes)), bytes.size(), w, h, kCacheFormat);
  return folder_ / name;
}

SDL_Surface* SpriteRasterCache::find(std::string_view bytes, int w, int h) {
  if (folder_.empty()) return nullptr;
  auto path = entryPath(bytes, w, h);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) { ++misses_; return nullptr; }
  SDL_Surface* s = IMG_Load(path.c_str());
  // The rasteriser may round a pixel up, so the entry is known by the size asked for.
  if (!s) {
    ++misses_;
    return nullptr;  // a damaged entry is simply made again
  }
  ++hits_;
  return s;
}

void SpriteRasterCache::store(std::string_view bytes, int w, int h, SDL_Surface* surface) {
  if (folder_.empty() || !surface) return;
  MemoryWriter writer;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return;
  rw->write = &MemoryWriter::write;
  rw->seek = &MemoryWriter::seek;
  rw->close = &MemoryWriter::close;
  rw->hidden.unknown.data1 = &writer;
  int rc = IMG_SavePNG_RW(surface, rw, 0);
  SDL_FreeRW(rw);
  if (rc == 0) writeFileAtomically(entryPath(bytes, w, h), writer.bytes, Durability::rebuildable);
}

}  // namespace eng
