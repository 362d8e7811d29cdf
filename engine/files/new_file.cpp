// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/new_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/files/atomic_file.h"
#include "engine/files/write_all.h"

namespace eng {
namespace {

// Saves bytes under the first free name of a numbered series without replacing a file. The content
// is written and flushed to one temporary first, which is then offered to each name in turn, so a
// taken name costs another move and not another write. Every failure after the temporary is made
// removes it.
std::string numberedName(std::string_view stem, std::string_view extension, int number) {
  std::string name(stem);
  if (number > 1) name.append(" ").append(std::to_string(number));
  return name.append(extension);
}

}  // namespace

std::optional<std::filesystem::path> writeNewFileAtomically(const std::filesystem::path& folder,
                                                            std::string_view stem,
                                                            std::string_view extension,
                                                            std::string_view bytes,
                                                            int maxNumber) {
  const std::string first = numberedName(stem, extension, 1);
  // A slash in the stem or the extension would lead the file into another folder.
  if (stem.empty() || first.find('/') != std::string::npos) {
    logError("cannot save ", first, ": not a file name");
    return std::nullopt;
  }
  // Named like writeFileAtomically's temporaries, so a folder listing knows it for one.
  const std::filesystem::path temporary = temporaryPathFor(folder / first);
  // Mode 0666 leaves the rights to the user's umask: with 022 the file gets 0644.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    logError("cannot save ", first, ": ", std::strerror(errno));
    return std::nullopt;
  }
  bool worked = writeAll(fd, bytes) && ::fsync(fd) == 0;
  int error = errno;
  // close can report a write error of its own; it counts only when nothing failed before, so the
  // first reason is the one logged.
  if (::close(fd) != 0 && worked) {
    worked = false;
    error = errno;
  }
  if (!worked) {
    ::unlink(temporary.c_str());
    logError("cannot save ", first, ": ", std::strerror(error));
    return std::nullopt;
  }
  for (int number = 1; number <= maxNumber; ++number) {
    const std::filesystem::path target = folder / numberedName(stem, extension, number);
    if (moveWithoutReplacing(temporary, target)) {
      syncFolder(folder);  // the name itself survives a power loss; the photograph is saved either way
      return target;
    }
    // Only a taken name is worth another number: "Photo.png" leads to "Photo 2.png", while a full
    // or read-only disk ends the search.
    if (errno != EEXIST) break;
  }
  error = errno;
  ::unlink(temporary.c_str());
  logError("cannot save ", first, ": ", std::strerror(error));
  return std::nullopt;
}

}  // namespace eng
