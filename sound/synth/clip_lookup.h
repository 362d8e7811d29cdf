// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds a clip by name: a recording when the assets hold one, else its rendered recipe.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "sound/synth/synth_cache.h"

namespace synth {

/// Folder of the clips' recordings and recipes inside the assets folder.
inline constexpr std::string_view kAudioFolder = "audio";

/// Where a clip comes from. Exactly one of the three is set.
struct ClipSource {
  std::filesystem::path recording;            ///< a .wav or .ogg for the audio system to decode
  std::shared_ptr<const CachedRecipe> recipe;  ///< the checked recipe, rendered when first wanted
  std::string error;                          ///< why neither was found
};

/// Resolves `clipName` (letters, digits, '_' and '-' only) inside `<assetsFolder>/audio`: a
/// recording `<name>.wav`, then `<name>.ogg`, replaces the recipe `<name>.json`, which is checked
/// through `cache` (not yet rendered). The recording is not opened. Never throws.
ClipSource resolveClip(const std::filesystem::path& assetsFolder, std::string_view clipName,
                       SynthCache& cache);

}  // namespace synth
