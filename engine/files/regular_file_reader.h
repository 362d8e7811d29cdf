// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a regular file piece by piece straight into the caller's buffers (a cache entry read
// into the memory that uses it). Never waits on a FIFO or a device put where a file should be.

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace eng {

class RegularFileReader {
 public:
  /// Opens `path`; isOpen() is false when it is missing, unreadable or not a regular file.
  explicit RegularFileReader(const std::filesystem::path& path);
  ~RegularFileReader();
  RegularFileReader(const RegularFileReader&) = delete;
  RegularFileReader& operator=(const RegularFileReader&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  /// The file's size when it was opened.
  std::uint64_t size() const { return size_; }
  /// Reads exactly `bytes` bytes into `into`; false on an error or an early end of the file.
  bool read(void* into, std::size_t bytes);

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

}  // namespace eng
