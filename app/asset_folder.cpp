// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/asset_folder.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

// Locates the asset and translation folders from the program's own directory, trying the installed
// layout before the build tree. The SDL-based functions obtain that directory and hand it to the
// two searches. File tests take an error_code, so an unreadable path counts as absent instead of
// throwing.
bool isAssetFolder(const fs::path& folder) {
  std::error_code ec;
  return !folder.empty() && fs::is_directory(folder / "scenes", ec);
}

std::optional<fs::path> findAssets(const fs::path& binaryDir, const fs::path& installRelative,
                                   const fs::path& sourceAssets) {
  fs::path installed = (binaryDir / installRelative).lexically_normal();
  if (isAssetFolder(installed)) return installed;
  std::error_code ec;
  // The cache file marks a build tree; without it, missing installed assets give nothing even if
  // sourceAssets exists.
  if (fs::is_regular_file(binaryDir / "CMakeCache.txt", ec) && isAssetFolder(sourceAssets)) return sourceAssets;
  return std::nullopt;
}

fs::path findLocaleFolder(const fs::path& binaryDir, const fs::path& installRelative) {
  if (const char* chosen = std::getenv("TEXTDOMAINDIR"); chosen && *chosen) return chosen;
  std::error_code ec;
  fs::path installed = (binaryDir / installRelative).lexically_normal();
  if (fs::is_directory(installed, ec)) return installed;
  if (fs::is_regular_file(binaryDir / "CMakeCache.txt", ec)) return binaryDir / "locale";
  // Nothing was found, yet the installed path is returned, so a result does not prove that the
  // folder exists.
  return installed;
}

fs::path findInstalledLocaleFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  fs::path here(base);
  SDL_free(base);
  return findLocaleFolder(here, PLOMET_INSTALL_LOCALE);
}

std::optional<fs::path> findInstalledAssets(const fs::path& sourceAssets) {
  char* base = SDL_GetBasePath();
  if (!base) return std::nullopt;
  fs::path here(base);
  SDL_free(base);
  return findAssets(here, PLOMET_INSTALL_ASSETS, sourceAssets);
}
