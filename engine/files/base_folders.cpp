// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/base_folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

namespace eng {
namespace {
// A relative value is not a valid base directory and is ignored, as the XDG rules say.
std::filesystem::path baseFolder(const char* variable, const char* underHome, const std::string& app) {
  // An unset variable, an empty one and a relative one all fail this test and lead to the home
  // folder below.
  if (const char* v = std::getenv(variable); v && *v == '/') return std::filesystem::path(v) / app;
  const std::filesystem::path home = homeFolder();
  // An empty home is passed on as it is: joined with the rest it would become a relative path such
  // as ".cache/app", and files would land wherever the program was started.
  return home.empty() ? home : home / underHome / app;
}
}  // namespace

std::filesystem::path homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
  // The account's entry; sysconf may not know how large it can be, 16 KiB holds any real one.
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  // A user without an account entry gives a return of 0 with found still null, so both are tested.
  // pw_dir points into buffer, which lives until the returned path has its own copy.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !found->pw_dir || found->pw_dir[0] != '/')
    return {};
  return found->pw_dir;
}

std::filesystem::path userDataFolder(const std::string& app) {
  return baseFolder("XDG_DATA_HOME", ".local/share", app);
}

std::filesystem::path userCacheFolder(const std::string& app) {
  return baseFolder("XDG_CACHE_HOME", ".cache", app);
}

std::optional<std::filesystem::path> pathFromSetting(std::string_view value) {
  if (!value.empty() && value.front() == '/') return std::filesystem::path(value);
  if (value != "~" && !value.starts_with("~/")) return std::nullopt;
  const std::filesystem::path home = homeFolder();
  if (home.empty()) return std::nullopt;
  // The slashes after "~" must go too, because joining home with a path that starts with "/" drops
  // home: "~//saves" becomes "saves" and then home/saves.
  value.remove_prefix(1);
  while (!value.empty() && value.front() == '/') value.remove_prefix(1);
  return value.empty() ? home : home / value;
}

bool makePrivateFolders(const std::filesystem::path& folder, std::error_code& error) {
  if (std::filesystem::is_directory(folder, error)) return true;
  const std::filesystem::path parent = folder.parent_path();
  // Parents come first, since mkdir makes one level only. For "/a/b/c" with just "/a" there, the
  // calls go down to "/a", which returns true, then make b and c on the way back. The root is its
  // own parent and a bare relative name has an empty one, which ends the recursion.
  if (!parent.empty() && parent != folder && !makePrivateFolders(parent, error)) return false;
  // EEXIST is no failure yet: another process may have made the folder since the check above.
  // Whether the name really is a folder is settled below.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    error.assign(errno, std::generic_category());
    return false;
  }
  if (std::filesystem::is_directory(folder, error)) return true;
  // A plain file under the name makes is_directory false without an error, so one is set here for
  // the caller to report.
  if (!error) error = std::make_error_code(std::errc::not_a_directory);
  return false;
}

int keepToOwner(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  constexpr fs::perms others = fs::perms::group_all | fs::perms::others_all;
  int changed = 0;
  auto mend = [&](const fs::path& path, const fs::file_status& status) {
    if (fs::is_symlink(status) || (status.permissions() & others) == fs::perms::none) return;
    std::error_code ignored;  // not ours to change (another user's file): it stays as it is
    // Only the bits of group and others are removed and the owner's stay: 0755 becomes 0700, 0644
    // becomes 0600.
    fs::permissions(path, others, fs::perm_options::remove | fs::perm_options::nofollow, ignored);
    if (!ignored) ++changed;
  };
  std::error_code error;
  // The walk below yields what is inside the folder but not the folder itself, so that is mended
  // here.
  mend(folder, fs::symlink_status(folder, error));
  // The iterator does not follow links to folders, so nothing outside the folder is reached.
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
       !error && it != end; it.increment(error)) {
    // Each entry has its own error code, because a file that vanishes during the walk would
    // otherwise set the loop's error and end it early.
    std::error_code statError;
    const fs::file_status status = it->symlink_status(statError);
    if (!statError) mend(it->path(), status);
  }
  return changed;
}

bool prepareWritableFolder(const std::filesystem::path& folder, std::string& error) {
  if (folder.empty()) {
    error = "none is given and no home folder is known";
    return false;
  }
  std::error_code ec;
  if (!makePrivateFolders(folder, ec)) {
    error = "cannot be made (" + (ec ? ec.message() : std::string("something else has its name")) + ")";
    return false;
  }
  // Permissions alone do not tell (read-only mounts, full disks, root): write a file to see.
  std::filesystem::path probe = folder / (".write-test-" + std::to_string(::getpid()));
  // O_EXCL refuses a name that exists, so the unlink below removes only a file made here.
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = std::string("cannot be written (") + std::strerror(errno) + ")";
    return false;
  }
  // A byte is written because a full disk may still allow an empty file to be made.
  bool wrote = ::write(fd, "x", 1) == 1;
  // Kept now, since close and unlink may overwrite errno before the message is built.
  int writeErrno = errno;
  ::close(fd);
  ::unlink(probe.c_str());
  if (!wrote) {
    error = std::string("cannot be written (") + std::strerror(writeErrno) + ")";
    return false;
  }
  return true;
}

}  // namespace eng
