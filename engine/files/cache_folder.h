// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The caches on disk (sprite rasters, rendered sounds): files the game makes again whenever one
// is missing, in folders under one root, kept under a size. The files used least recently go
// first, so rasters of a window size no longer played age out as the ones in use are kept.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <span>

namespace eng {

/// How large the caches may grow when the settings give no size, in MiB: room for the sounds
/// and the rasters of one window size with some to spare.
inline constexpr std::uint64_t kDefaultCacheMegabytes = 48;

class CacheFolder {
 public:
  /// The caches under `root`, together at most `maxBytes`. Measures what an earlier run left
  /// and drops what is over the size at once. The folder itself is made by the first write.
  CacheFolder(std::filesystem::path root, std::uint64_t maxBytes);

  const std::filesystem::path& root() const { return root_; }
  /// What the cache files hold together, as far as this process knows.
  std::uint64_t bytes() const;

  /// Writes the entry `path` (under root()) all or nothing, without flushing it (a cache is
  /// rebuilt when lost), making its folder when missing, also when the cache was deleted while
  /// the game runs. Past the size, the least recently used files go. False, logged, when the
  /// entry cannot be written. Any thread.
  bool write(const std::filesystem::path& path, std::span<const std::byte> bytes);

  /// Deletes the least recently used files until the caches hold at most `target` bytes;
  /// returns how many bytes went. Temporaries being written are left alone. Any thread.
  std::uint64_t trim(std::uint64_t target);

 private:
  std::filesystem::path root_;
  std::uint64_t maxBytes_;
  mutable std::mutex mutex_;
  std::uint64_t bytes_ = 0;
};

/// Makes `cache` the one writeCacheEntry writes through; null for none.
void setCurrentCacheFolder(CacheFolder* cache);
CacheFolder* currentCacheFolder();

/// Writes a cache entry: through the current cache folder when `path` lies in it, else all or
/// nothing without a flush, its folder made when missing. False, logged, when it cannot be
/// written. Any thread.
bool writeCacheEntry(const std::filesystem::path& path, std::span<const std::byte> bytes);

/// Marks the cache entry `path` as just used (its modification time), so that it is kept longer
/// than entries not used since. Any thread.
void markCacheEntryUsed(const std::filesystem::path& path);

}  // namespace eng
