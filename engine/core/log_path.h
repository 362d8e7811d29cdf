// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How log lines name files. A log may be copied into a bug report, so it never spells out the
// player's home folder: a file in the data folder is named relative to it ("Save/PIC_….jpg"),
// one in another folder of the game by that folder's role ("<cache>/sprites/…"), anything else
// under the home folder from "~". Thread-safe.

#include <filesystem>
#include <string>

namespace eng {

/// The data folder, whose files log lines name relative to it.
void setLogDataFolder(const std::filesystem::path& folder);
/// Another folder of the game, named `role` in log lines ("cache" shows as "<cache>/…").
void setLogFolder(const std::string& role, const std::filesystem::path& folder);
/// Forgets every folder set above.
void clearLogFolders();

/// `path` as log lines show it.
std::string logPath(const std::filesystem::path& path);

}  // namespace eng
