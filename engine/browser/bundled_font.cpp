// SPDX-License-Identifier: GPL-3.0-or-later
// A browser has no fonts of its own to lend: the page's data package brings the game's font.
#include <filesystem>
#include <system_error>

#include "engine/render/font_library.h"

namespace eng {

std::string FontLibrary::findSystemFont() {
  std::error_code error;
  return std::filesystem::is_regular_file(PLOMET_BUNDLED_FONT, error) ? PLOMET_BUNDLED_FONT : "";
}

// The page brings one font, which covers every character the game shows.
std::string FontLibrary::findFallbackFont(const std::string&) { return {}; }

}  // namespace eng
