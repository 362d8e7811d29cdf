// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/user_folders.h"

#include <cstdlib>
#include <string>

#include "engine/files/atomic_file.h"
#include "engine/files/base_folders.h"

namespace eng {
namespace {

// Finds the user's pictures folder from the desktop's user-dirs.dirs file, with Pictures in the
// home folder as the fallback. The file is read whole, searched line by line for the key, and the
// quoted value is turned into an absolute path. Anything malformed counts as not set, so a damaged
// file leads to the fallback and not to an error.
constexpr std::string_view kHomeMark = "$HOME";
/// A user-dirs.dirs file is a few lines; anything much larger is not one.
constexpr std::size_t kMaxUserDirsBytes = 64 * 1024;

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::optional<std::filesystem::path> readValue(std::string_view value,
                                               const std::filesystem::path& home) {
  // The size test keeps a single quote mark from passing as both the opening and the closing one.
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
  value = value.substr(1, value.size() - 2);
  if (value.substr(0, kHomeMark.size()) == kHomeMark) {
    std::string_view rest = value.substr(kHomeMark.size());
    if (!rest.empty() && rest.front() != '/') return std::nullopt;  // "$HOMEX" is no folder of home
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    if (home.empty()) return std::nullopt;
    // The slashes are gone by now, so "$HOME/" gives home itself and "$HOME/Art" gives home/Art.
    return rest.empty() ? home : home / std::string(rest);
  }
  if (!value.empty() && value.front() == '/') return std::filesystem::path(std::string(value));
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> readUserDirsEntry(std::string_view text, std::string_view key,
                                                       const std::filesystem::path& home) {
  std::optional<std::filesystem::path> found;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // On a last line without a newline, end is npos and substr takes all that is left.
    const std::string_view line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || trim(line.substr(0, eq)) != key) continue;
    // The last readable value wins, as when a shell runs the file; a later line that cannot be
    // read leaves the earlier value standing.
    if (auto value = readValue(trim(line.substr(eq + 1)), home)) found = std::move(value);
  }
  return found;
}

std::filesystem::path userPicturesFolder() {
  const std::filesystem::path home = homeFolder();
  const char* configEnv = std::getenv("XDG_CONFIG_HOME");
  const std::filesystem::path config =
      configEnv && *configEnv == '/' ? std::filesystem::path(configEnv)
                                     : (home.empty() ? std::filesystem::path() : home / ".config");
  if (!config.empty()) {
    if (auto text = readWholeFile(config / "user-dirs.dirs", kMaxUserDirsBytes)) {
      if (auto folder = readUserDirsEntry(*text, "XDG_PICTURES_DIR", home)) return *folder;
    }
  }
  // Also reached when the file is missing, too large or lacks the key. The folder is not checked
  // for existence here.
  return home.empty() ? std::filesystem::path() : home / "Pictures";
}

}  // namespace eng
