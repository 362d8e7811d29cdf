// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

FolderLock::~FolderLock() { release(); }

void FolderLock::release() {
  if (fd_ >= 0) ::close(fd_);  // closing the only descriptor lets the lock go
  fd_ = -1;
}

FolderLock::Outcome FolderLock::take(const std::filesystem::path& folder) {
  release();
  const std::filesystem::path path = folder / kFileName;
  // Close-on-exec, so that a program the game starts (a web browser) never keeps the folder
  // locked after the game has gone; never through a link, never waiting on a FIFO.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0) {
    why_ = std::strerror(errno);
    return Outcome::failed;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    why_ = "the lock file is not a plain file";
    ::close(fd);
    return Outcome::failed;
  }
  int locked = 0;
  do locked = ::flock(fd, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const bool elsewhere = errno == EWOULDBLOCK;
    why_ = std::strerror(errno);
    ::close(fd);
    return elsewhere ? Outcome::heldElsewhere : Outcome::failed;
  }
  fd_ = fd;
  why_.clear();
  return Outcome::taken;
}

}  // namespace eng
