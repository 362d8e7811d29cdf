// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One program at a time per folder: an advisory lock (flock) on a file in it, held while the
// lock lives and let go by the system however the process ends. Two games writing one data
// folder would each save their own copy of the preferences over the other's.

#include <filesystem>
#include <string>

namespace eng {

class FolderLock {
 public:
  enum class Outcome {
    taken,
    /// Another process holds the folder.
    heldElsewhere,
    /// The lock file cannot be made or locked (why() says why); nothing is held.
    failed,
  };

  /// The lock file's name inside the folder.
  static constexpr const char* kFileName = "instance.lock";

  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  /// Locks `folder` (which must exist) without waiting, making its lock file when missing.
  /// A lock already held by this object is let go first.
  Outcome take(const std::filesystem::path& folder);
  bool held() const { return fd_ >= 0; }
  /// The reason of the last failed take().
  const std::string& why() const { return why_; }

 private:
  void release();
  int fd_ = -1;
  std::string why_;
};

}  // namespace eng
