// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game's assets are: found from the program's own folder, so an installed game can
// move (a DESTDIR, a /usr/local or a /usr prefix) and a build tree plays the source's assets.

#include <filesystem>
#include <optional>

/// The folder of the assets for a program in `binaryDir`:
/// - `binaryDir` / `installRelative` (the install layout, e.g. "../share/games/plomet");
/// - in a build tree (a CMakeCache.txt next to the program): `sourceAssets`.
/// A folder counts only when it holds scenes/. Nothing when none does.
std::optional<std::filesystem::path> findAssets(const std::filesystem::path& binaryDir,
                                                const std::filesystem::path& installRelative,
                                                const std::filesystem::path& sourceAssets);

/// findAssets for this program: its folder from SDL_GetBasePath and the layout it was
/// configured with.
std::optional<std::filesystem::path> findInstalledAssets(const std::filesystem::path& sourceAssets);

/// The folder of the translation catalogues (<folder>/<code>/LC_MESSAGES/plomet.mo) for a
/// program in `binaryDir`: TEXTDOMAINDIR when set (gettext's own variable, for trying a
/// translation); else `binaryDir` / `installRelative` when it exists; else, in a build tree,
/// the build's own locale/ folder, where msgfmt puts them.
std::filesystem::path findLocaleFolder(const std::filesystem::path& binaryDir, const std::filesystem::path& installRelative);

/// findLocaleFolder for this program.
std::filesystem::path findInstalledLocaleFolder();

/// True when `folder` looks like the game's assets.
bool isAssetFolder(const std::filesystem::path& folder);
