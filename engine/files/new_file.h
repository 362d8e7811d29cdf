// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Durable writes of a new file that never replace one: copies handed out of the game (into the
// user's own folders) must not overwrite what is already there, the user's files least of all.

#include <filesystem>
#include <optional>
#include <string_view>

namespace eng {

/// Writes `bytes` as a new file in the existing `folder`, named `stem` + `extension`, or, when
/// that name is taken, `stem` + " 2" + `extension`, " 3", ... up to `maxNumber`. All or
/// nothing like writeFileAtomically: the bytes go to a temporary, are flushed, and are moved
/// under the free name without replacing anything (a name taken meanwhile is skipped too).
/// Returns the path written, or nothing with one log line; nothing is left behind on failure.
std::optional<std::filesystem::path> writeNewFileAtomically(const std::filesystem::path& folder,
                                                            std::string_view stem,
                                                            std::string_view extension,
                                                            std::string_view bytes,
                                                            int maxNumber = 999);

}  // namespace eng
