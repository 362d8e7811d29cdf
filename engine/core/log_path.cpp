// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/log_path.h"

#include <cstdlib>
#include <iterator>
#include <mutex>
#include <optional>
#include <vector>

namespace eng {
namespace {
namespace fs = std::filesystem;

struct NamedFolder {
  std::string prefix;  // what stands for the folder: "" for the data folder, "<role>/" else
  fs::path folder;
};

std::mutex foldersMutex;
std::vector<NamedFolder> folders;

fs::path normalised(const fs::path& path) {
  std::error_code ignored;
  fs::path absolute = fs::absolute(path, ignored);
  fs::path normal = (absolute.empty() ? path : absolute).lexically_normal();
  // "a/b/" ends in an empty name; without it the folder compares name by name.
  if (normal.has_relative_path() && !normal.has_filename()) normal = normal.parent_path();
  return normal;
}

// The part of `path` below `folder`, or nothing when it is not below it.
std::optional<fs::path> below(const fs::path& path, const fs::path& folder) {
  auto p = path.begin();
  for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
    if (p == path.end() || *p != *f) return std::nullopt;
  }
  fs::path rest;
  for (; p != path.end(); ++p) rest /= *p;
  return rest;
}

void addFolder(std::string prefix, const fs::path& folder) {
  if (folder.empty()) return;
  std::lock_guard lock(foldersMutex);
  folders.push_back({std::move(prefix), normalised(folder)});
}

}  // namespace

void setLogDataFolder(const fs::path& folder) { addFolder("", folder); }

void setLogFolder(const std::string& role, const fs::path& folder) { addFolder("<" + role + ">/", folder); }

void clearLogFolders() {
  std::lock_guard lock(foldersMutex);
  folders.clear();
}

std::string logPath(const fs::path& path) {
  const fs::path full = normalised(path);
  {
    // The deepest folder that holds the path names it: a cache inside the data folder is the cache.
    std::lock_guard lock(foldersMutex);
    const NamedFolder* best = nullptr;
    fs::path bestRest;
    for (const NamedFolder& f : folders) {
      auto rest = below(full, f.folder);
      if (!rest || (best && std::distance(f.folder.begin(), f.folder.end()) <=
                                std::distance(best->folder.begin(), best->folder.end()))) {
        continue;
      }
      best = &f;
      bestRest = *rest;
    }
    if (best) {
      const std::string rest = bestRest.generic_string();
      if (best->prefix.empty()) return rest.empty() ? "." : rest;
      return rest.empty() ? best->prefix.substr(0, best->prefix.size() - 1) : best->prefix + rest;
    }
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    const fs::path homeFolder = normalised(home);
    if (auto rest = below(full, homeFolder); rest && homeFolder != homeFolder.root_path()) {
      return rest->empty() ? "~" : "~/" + rest->generic_string();
    }
  }
  return full.generic_string();
}

}  // namespace eng
