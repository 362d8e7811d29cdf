// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a program keeps its own files on a desktop, after the XDG base directories: data the
// user would miss under $XDG_DATA_HOME, caches that can be rebuilt under $XDG_CACHE_HOME; and
// how a folder named in a setting is read.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// The user's home folder: $HOME when it is an absolute path, else the home folder of the
/// user's account (a session started without HOME); empty when neither is known.
std::filesystem::path homeFolder();

/// $XDG_DATA_HOME/<app>, else ~/.local/share/<app>; empty when neither is known.
std::filesystem::path userDataFolder(const std::string& app);
/// $XDG_CACHE_HOME/<app>, else ~/.cache/<app>; empty when neither is known.
std::filesystem::path userCacheFolder(const std::string& app);

/// Makes the folder and any of its parents that are missing, each for the user alone (0700, as
/// the XDG rules ask of the folders they name). False with the reason in `error` when not.
bool makePrivateFolders(const std::filesystem::path& folder, std::error_code& error);

/// Takes every right of other users away from `folder` and from each folder and file inside it,
/// never through a link (folders keep 0700 at most, files 0600), so a child's data that an
/// earlier version or a copy left readable is the user's alone again. Returns how many entries
/// were changed.
int keepToOwner(const std::filesystem::path& folder);

/// Makes the folder (and its parents, see makePrivateFolders) and proves that a file can be
/// written in it.
/// False when not, with the reason in `error` as words that follow the folder's name
/// ("cannot be written (No space left on device)").
bool prepareWritableFolder(const std::filesystem::path& folder, std::string& error);

/// A path as a setting gives it: "~" and "~/…" are in the home folder, anything else must be an
/// absolute path. Nothing for a relative path (it would depend on where the game was started
/// from), for "~name" (another user's home) and for "~" when no home folder is known.
std::optional<std::filesystem::path> pathFromSetting(std::string_view value);

}  // namespace eng
