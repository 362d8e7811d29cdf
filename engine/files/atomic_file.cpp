// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/atomic_file.h"

#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/files/regular_file_reader.h"
#include "engine/files/write_all.h"

namespace eng {
namespace {

constexpr std::string_view temporaryMarker = ".tmp-";

// The game's own files hold a child's data: for the user alone, whatever the umask allows.
constexpr mode_t kOwnerOnly = 0600;

// Tells temporaries of two writes in one process apart, also across threads.
std::atomic<unsigned> temporaryCounter{0};

bool allDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

std::filesystem::path temporaryPathFor(const std::filesystem::path& path) {
  std::string name = ".";
  name += path.filename().string();
  name += temporaryMarker;
  name += std::to_string(::getpid());
  name += '-';
  name += std::to_string(temporaryCounter.fetch_add(1));
  return path.parent_path() / name;
}

bool syncFolder(const std::filesystem::path& folder) {
  const std::string name = folder.empty() ? std::string(".") : folder.string();
  const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // Filesystems that cannot flush a folder say so with EINVAL.
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  const int error = errno;
  ::close(fd);
  errno = error;  // the caller reports why the flush failed, not the close
  return synced;
}

AtomicWriteBatch::~AtomicWriteBatch() { discard(); }

void AtomicWriteBatch::discard() {
  for (Pending& file : pending_) {
    if (file.fd >= 0) ::close(file.fd);
    ::unlink(file.temporary.c_str());
  }
  pending_.clear();
}

bool moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef __EMSCRIPTEN__
  // A browser's files belong to this page alone, so nothing can take the name between the look
  // and the move; its C library has neither renameat2 nor hard links.
  if (::access(to.c_str(), F_OK) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
#else
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // EINVAL: the file system has no such rename (some network and FUSE ones). A link takes the
  // name only if it is free, just as well; the temporary's name then goes.
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
#endif
}

bool AtomicWriteBatch::add(const std::filesystem::path& path, std::string_view bytes,
                           Durability durability, Replace replace) {
  if (failed_) return false;
  failed_ = true;  // until this file's temporary is written
  if (!path.has_filename()) {
    logError("cannot save ", logPath(path), ": not a file name");
    discard();
    return false;
  }
  // A temporary of a dead process may hold our name after pid reuse: take the next one.
  Pending file{path, {}, -1, durability, replace};
  for (int attempt = 0; attempt < 8 && file.fd < 0; ++attempt) {
    file.temporary = temporaryPathFor(path);
    file.fd = ::open(file.temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly);
    if (file.fd < 0 && errno != EEXIST) break;
  }
  if (file.fd < 0) {
    logError("cannot save ", logPath(path), ": ", std::strerror(errno));
    discard();
    return false;
  }
  pending_.push_back(file);
  if (!writeAll(file.fd, bytes)) {
    logError("cannot save ", logPath(path), " (write): ", std::strerror(errno));
    discard();
    return false;
  }
#if defined(SYNC_FILE_RANGE_WRITE) && !defined(__EMSCRIPTEN__)
  // Only a head start for the flush in commit(); that flush is what makes the file durable. (A
  // browser's C library names the call but has no disk to start on.)
  if (durability == Durability::durable) ::sync_file_range(file.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
  failed_ = false;
  return true;
}

bool AtomicWriteBatch::commit() {
  if (failed_) {
    discard();
    return false;
  }
  // Each step runs only if the ones before it worked; the first failure is the one reported.
  const char* failedStep = nullptr;
  const std::filesystem::path* failedPath = nullptr;
  int error = 0;
  auto step = [&](const char* name, const Pending& file, bool worked) {
    if (!failedStep && !worked) {
      failedStep = name;
      failedPath = &file.target;
      error = errno;
    }
  };
  for (Pending& file : pending_) {
    if (!failedStep && file.durability == Durability::durable)
      step("flush", file, ::fsync(file.fd) == 0);
    step("close", file, ::close(file.fd) == 0);  // never retried: the descriptor is gone either way
    file.fd = -1;
  }
  for (Pending& file : pending_) {
    if (failedStep) break;
    const bool movedIn = file.replace == Replace::never
                             ? moveWithoutReplacing(file.temporary, file.target)
                             : ::rename(file.temporary.c_str(), file.target.c_str()) == 0;
    step("rename", file, movedIn);
    if (failedStep) {
      nameTaken_ = file.replace == Replace::never && error == EEXIST;
      break;
    }
    ++moved_;
    if (file.durability == Durability::durable && !syncFolder(file.target.parent_path())) {
      // The new content is in place but may not survive a power loss; the caller may save again.
      step("flush folder", file, false);
    }
  }
  if (failedStep) {
    if (!nameTaken_)
      logError("cannot save ", logPath(*failedPath), " (", failedStep, "): ", std::strerror(error));
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(moved_));
    discard();
    return false;
  }
  pending_.clear();
  return true;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         Durability durability) {
  AtomicWriteBatch batch;
  return batch.add(path, bytes, durability) && batch.commit();
}

bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes,
                         Durability durability) {
  return writeFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
      durability);
}

bool isTemporaryFileName(std::string_view fileName) {
  if (fileName.size() < 2 || fileName.front() != '.') return false;
  const std::size_t marker = fileName.rfind(temporaryMarker);
  if (marker == std::string_view::npos || marker < 2) return false;
  const std::string_view suffix = fileName.substr(marker + temporaryMarker.size());
  const std::size_t dash = suffix.find('-');
  return dash != std::string_view::npos && allDigits(suffix.substr(0, dash)) &&
         allDigits(suffix.substr(dash + 1));
}

namespace {

// The pid in a temporary's name ".<name>.tmp-<pid>-<n>", or 0.
long temporaryOwner(std::string_view fileName) {
  const std::size_t marker = fileName.rfind(temporaryMarker);
  const std::string_view rest = fileName.substr(marker + temporaryMarker.size());
  long pid = 0;
  for (char c : rest.substr(0, rest.find('-'))) pid = pid * 10 + (c - '0');
  return pid;
}

bool ownerIsRunning(long pid) {
  if (pid <= 0 || pid == ::getpid()) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The name a temporary ".<name>.tmp-<pid>-<n>" was written for.
std::string_view temporaryTarget(std::string_view fileName) {
  return fileName.substr(1, fileName.rfind(temporaryMarker) - 1);
}

using TargetFilter = std::function<bool(std::string_view)>;

int removeTemporariesIn(const std::filesystem::path& folder, bool descend, const TargetFilter& ours) {
  int removed = 0;
  std::error_code error;
  std::vector<std::filesystem::path> folders;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    std::error_code statError;
    const auto status = it->symlink_status(statError);
    if (statError) continue;
    if (std::filesystem::is_directory(status)) {
      if (descend) folders.push_back(it->path());
      continue;
    }
    if (!isTemporaryFileName(name) || ownerIsRunning(temporaryOwner(name))) continue;
    if (ours && !ours(temporaryTarget(name))) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  for (const auto& inner : folders) removed += removeTemporariesIn(inner, false, ours);
  return removed;
}

}  // namespace

int removeStaleTemporaries(const std::filesystem::path& folder) {
  return removeTemporariesIn(folder, true, nullptr);
}

int removeStaleTemporariesOf(const std::filesystem::path& folder, const TargetFilter& ours) {
  return removeTemporariesIn(folder, false, ours);
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
  // The reader opens without waiting and takes regular files only: a FIFO (or a link to one)
  // named like one of our files would otherwise hold the game until a writer came.
  RegularFileReader file(path);
  if (!file.isOpen() || file.size() > maxBytes) return std::nullopt;
  std::string content(static_cast<std::size_t>(file.size()), '\0');
  if (!file.read(content.data(), content.size())) return std::nullopt;
  return content;
}

}  // namespace eng
