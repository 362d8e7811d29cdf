// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing every byte to a file descriptor, through short writes and interruptions.

#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace eng {

/// False, with errno set, when a write fails.
inline bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace eng
