// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every clip of the game must be, so that a parent can stand it and a tablet can play it:
// level with its family, never near clipping, soft in timbre, audible on a small speaker,
// seamless where it loops, short where a touch plays it. The content check and the sound
// sheet judge the same measured figures by these rules.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sound/synth/clip_family.h"
#include "sound/synth/clip_figures.h"

namespace synth {

/// Highest share of a tonal clip's energy above kHarshAboveHz.
inline constexpr float kMaxHarshShare = 0.05f;
/// Highest share of any clip's energy below kDeepBelowHz: at least a fifth must be above it.
inline constexpr float kMaxDeepShare = 0.80f;
/// Longest object voice that is not a loop: a touch's sound is over before the next touch.
inline constexpr double kMaxTouchSeconds = 1.5;
/// Largest mean sample value (DC), in full scale.
inline constexpr float kMaxOffset = 0.002f;
/// How far a looping object voice (a siren, a hum) stays below the music's median, in dB.
inline constexpr float kLoopBelowMusicDb = 6.0f;
/// Clips heard at nearly every press: at most as loud as their family's median.
inline constexpr std::string_view kEveryPressClips[] = {"se_button", "se_button_pen"};

/// One clip with what the rules need to know about it.
struct MeasuredClip {
  std::string name;
  std::optional<ClipFamily> family;  ///< from the name
  bool fromRecipe = false;           ///< rendered by the synthesiser (else a recording)
  bool authoredLoop = false;         ///< a recipe that declares itself a loop
  bool tonal = false;                ///< a recipe without noise
  ClipFigures figures;

  /// Whether the game plays it round and round: authored as a loop, or music (the music source
  /// always loops).
  bool playsAsLoop() const { return authoredLoop || family == ClipFamily::music; }
  /// Whether it is heard beside its family's other clips and so must be as loud as they are:
  /// every tune, and every effect and voice but the loops, which stay in the background.
  bool levelledWithFamily() const { return family == ClipFamily::music || !playsAsLoop(); }
};

/// A clip outside the rules, and which rule it breaks with its figure.
struct SoundProblem {
  std::string clip;
  std::string what;
};

/// Every rule each clip breaks, in the order of `clips`. Rules that compare a clip with its
/// family use the family's clips among `clips`.
std::vector<SoundProblem> soundRuleProblems(std::span<const MeasuredClip> clips);

/// The median loudness of the clips of `family` among `clips` that are levelled with it;
/// nullopt when there are none.
std::optional<float> familyMedianLoudness(std::span<const MeasuredClip> clips, ClipFamily family);

}  // namespace synth
