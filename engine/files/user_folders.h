// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's own folders as the desktop names them (the XDG user directories), for files the
// game hands over to the user rather than keeps for itself.

#include <filesystem>
#include <optional>
#include <string_view>

namespace eng {

/// The folder `key` (e.g. "XDG_PICTURES_DIR") of a user-dirs.dirs text: a line KEY="$HOME/rel"
/// or KEY="/absolute", the last one winning. Nothing when the text does not name it, or names
/// something else (the format allows nothing else); "$HOME" alone is the home folder.
std::optional<std::filesystem::path> readUserDirsEntry(std::string_view text, std::string_view key,
                                                       const std::filesystem::path& home);

/// The user's pictures folder: XDG_PICTURES_DIR from $XDG_CONFIG_HOME/user-dirs.dirs (or
/// ~/.config/user-dirs.dirs), else ~/Pictures. Empty when there is no home folder.
std::filesystem::path userPicturesFolder();

}  // namespace eng
