// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a program keeps its own files on a desktop, after the XDG base directories: data the
// user would miss under $XDG_DATA_HOME, caches that can be rebuilt under $XDG_CACHE_HOME.

#include <filesystem>
#include <string>

namespace eng {

/// $XDG_DATA_HOME/<app>, else ~/.local/share/<app>; empty when neither is known.
std::filesystem::path userDataFolder(const std::string& app);
/// $XDG_CACHE_HOME/<app>, else ~/.cache/<app>; empty when neither is known.
std::filesystem::path userCacheFolder(const std::string& app);

/// Makes the folder (and its parents) and proves that a file can be written in it.
/// False when not, with the reason in `error` as words that follow the folder's name
/// ("cannot be written (No space left on device)").
bool prepareWritableFolder(const std::filesystem::path& folder, std::string& error);

}  // namespace eng
