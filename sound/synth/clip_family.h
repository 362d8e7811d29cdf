// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The families of the game's clips, told apart by the start of their names. Each family has a
// loudness of its own that every one of its recipes is rendered at, so a new clip only needs
// the right name to sit level with its siblings.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace synth {

enum class ClipFamily { effect, objectVoice, music };

/// What a family's clips are called and how loud they are.
struct FamilyLevel {
  ClipFamily family;
  std::string_view prefix;  ///< how every clip name of the family begins
  std::string_view label;   ///< the family's name in tables and messages
  /// Loud-part loudness (loudness.h) every recipe of the family is rendered at before its trim.
  float targetLoudness;
  /// How far, in dB, a clip's loudness may lie from the family's median.
  float spreadDb;
};

/// Every family, in the order tables list them.
std::span<const FamilyLevel> clipFamilies();

/// The family whose prefix `clipName` begins with; nullopt for a name of no family.
std::optional<ClipFamily> familyOfClip(std::string_view clipName);

/// The table row of `family`.
const FamilyLevel& familyLevel(ClipFamily family);

/// The prefixes, for messages: "se_, obj_ or bgm_".
std::string familyPrefixList();

}  // namespace synth
