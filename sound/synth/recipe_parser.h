// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads and checks a recipe's JSON text (the format is described in recipe.h).

#include <optional>
#include <string>
#include <string_view>

#include "sound/synth/recipe.h"

namespace synth {

/// A parsed recipe, or why there is none.
struct RecipeResult {
  std::optional<Recipe> recipe;
  /// When there is no recipe: "<source>: <JSON path>: <what was expected>", e.g.
  /// "se_button.json: /voices/2/wave: expected one of sine, triangle, square, saw, noise".
  std::string error;
};

/// Parses and validates every field of a recipe. `source` names the file in the error message.
/// Never throws.
RecipeResult parseRecipe(std::string_view text, std::string_view source);

}  // namespace synth
