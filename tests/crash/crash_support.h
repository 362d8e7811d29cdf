// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the crash runs share: starting the real game quietly, waiting for it, and counting the
// temporaries a kill leaves behind.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/atomic_file.h"

extern char** environ;

namespace crash_run {

/// Starts `args` (the program first) with its output thrown away; -1 when it cannot start.
inline pid_t spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&quiet);
  return pid;
}

/// The wait status of `pid` once it has ended.
inline int waitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

/// The temporaries of the game's own naming under `folder`, at any depth.
inline int countTemporaries(const std::filesystem::path& folder) {
  int found = 0;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (eng::isTemporaryFileName(it->path().filename().string())) ++found;
  }
  return found;
}

}  // namespace crash_run
