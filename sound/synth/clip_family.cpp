// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/clip_family.h"

#include <array>
#include <string>

namespace synth {
namespace {
// Music is rendered a little quieter: its overlapping notes peak higher for their loudness, and
// it plays under the effects and voices anyway.
constexpr std::array<FamilyLevel, 3> kFamilies = {{
    {ClipFamily::effect, "se_", "effects", -15.0f, 6.0f},
    {ClipFamily::objectVoice, "obj_", "object voices", -15.0f, 6.0f},
    // Scenes change their music under the same volume settings: no tune may stand out.
    {ClipFamily::music, "bgm_", "music", -17.0f, 1.0f},
}};
}  // namespace

std::span<const FamilyLevel> clipFamilies() { return kFamilies; }

std::optional<ClipFamily> familyOfClip(std::string_view clipName) {
  for (const FamilyLevel& level : kFamilies) {
    if (clipName.starts_with(level.prefix) && clipName.size() > level.prefix.size())
      return level.family;
  }
  return std::nullopt;
}

const FamilyLevel& familyLevel(ClipFamily family) {
  for (const FamilyLevel& level : kFamilies) {
    if (level.family == family) return level;
  }
  return kFamilies.front();
}

std::string familyPrefixList() {
  std::string list;
  for (std::size_t i = 0; i < kFamilies.size(); ++i) {
    if (i > 0) list += i + 1 == kFamilies.size() ? " or " : ", ";
    list += kFamilies[i].prefix;
  }
  return list;
}

}  // namespace synth
