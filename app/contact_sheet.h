// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Art review: every look of every space object and every rocket drawn at its native size, one
// PNG sheet per catalog category plus one for the rockets, each cell labelled under the look
// with its name (a catalog entry's English name and numbers).

#include <filesystem>
#include <string>
#include <vector>

#include "engine/image/picture.h"

namespace eng {
class Engine;
}

/// The sheet names, one per catalog category (1-6 in order) and then the rockets' sheet; each
/// sheet is written as <name>.png.
std::vector<std::string> contactSheetNames();

/// Draws the sheets into outDir (created when missing) on the started engine's screen, taking
/// the engine's scene over for it. A catalog number without a template gets a labelled empty
/// cell. Returns 0 when every template built and every sheet was written, 1 otherwise.
int renderContactSheets(eng::Engine& engine, const std::filesystem::path& outDir);

/// The cells of one catalog category's sheet (1-6), in catalog order, each a look above its
/// label; drawn like renderContactSheets, on the engine's screen.
std::vector<eng::Picture> renderCategoryCells(eng::Engine& engine, int category);
