// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/folder_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace eng {

// Walks a folder's entries once and hands on the names of regular files, taking the type from the
// entry where it can. Each name points into the entry just read, so visit must copy what it wants
// to keep.
std::error_code visitRegularFileNames(const std::filesystem::path& folder,
                           const std::function<void(std::string_view name)>& visit) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return {errno, std::generic_category()};
  const int fd = dirfd(dir);
  for (;;) {
    // readdir returns null both at the end and on an error, and only errno tells them apart;
    // fstatat or visit may have left an old value in it.
    errno = 0;
    const dirent* entry = readdir(dir);
    if (!entry) break;  // the end, or an error in errno
    bool regular = entry->d_type == DT_REG;
    if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      struct stat status {};
      regular = fstatat(fd, entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
    }
    if (regular) visit(entry->d_name);
  }
  const int error = errno;
  closedir(dir);
  return {error, std::generic_category()};
}

}  // namespace eng
