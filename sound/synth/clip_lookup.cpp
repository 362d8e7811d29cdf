// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/clip_lookup.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "engine/core/log.h"

namespace synth {
namespace {
// Turns a clip name into a recording's path, a checked recipe or an error text. The name is vetted
// before it becomes part of a path. Then the extensions are tried in array order, so .wav wins
// over .ogg, and the recipe is consulted only when neither recording is a regular file.
constexpr std::array<std::string_view, 2> kRecordingExtensions = {".wav", ".ogg"};
constexpr std::string_view kRecipeExtension = ".json";

// Clip names come from scene files; this keeps one from reaching outside the audio folder.
bool isPlainName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}
}  // namespace

ClipSource resolveClip(const std::filesystem::path& assetsFolder, std::string_view clipName,
                       SynthCache& cache) {
  if (!isPlainName(clipName)) {
    return {{},
            nullptr,
            eng::concat("clip name '", clipName, "': expected only letters, digits, '_' and '-'")};
  }
  std::filesystem::path base = assetsFolder / kAudioFolder / clipName;
  // With an error_code the file tests report failure as false instead of throwing, so a path that
  // cannot be examined counts as absent.
  std::error_code error;
  for (std::string_view extension : kRecordingExtensions) {
    std::filesystem::path recording = base;
    // += extends the file name, where /= would add a folder level: "pop" becomes "pop.wav".
    recording += extension;
    if (std::filesystem::is_regular_file(recording, error)) return {recording, nullptr, {}};
  }
  std::filesystem::path recipe = base;
  recipe += kRecipeExtension;
  if (!std::filesystem::is_regular_file(recipe, error)) {
    std::string expected = eng::concat(base.string(), ": expected a recipe ", kRecipeExtension);
    for (std::string_view extension : kRecordingExtensions)
      expected += eng::concat(" or ", extension);
    return {{}, nullptr, expected};
  }
  ClipResult checked = cache.obtainFile(recipe);
  return {{}, checked.recipe, checked.error};
}

}  // namespace synth
