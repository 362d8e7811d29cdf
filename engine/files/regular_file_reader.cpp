// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/regular_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace eng {

// Opens a path, keeps the descriptor only if it proves to be a regular file, and then reads from
// it in sequence. On failure fd_ stays -1, which isOpen(), read() and the destructor all test.
RegularFileReader::RegularFileReader(const std::filesystem::path& path) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer forever; fstat then tells it apart.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return;
  }
  fd_ = fd;
  size_ = static_cast<std::uint64_t>(info.st_size);
}

RegularFileReader::~RegularFileReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool RegularFileReader::read(void* into, std::size_t bytes) {
  if (fd_ < 0) return false;
  auto* at = static_cast<char*>(into);
  while (bytes > 0) {
    const ssize_t got = ::read(fd_, at, bytes);
    if (got < 0 && errno == EINTR) continue;
    // Zero means the file ended before the request was filled; the bytes already read stay in the
    // buffer.
    if (got <= 0) return false;
    at += got;
    bytes -= static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace eng
