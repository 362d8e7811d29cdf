// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/sound_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "sound/synth/mastering.h"

namespace synth {
namespace {
// Rounding of the 16-bit samples may move a peak or a loudness set exactly at a level by this much.
constexpr float kPeakToleranceDb = 0.01f;
constexpr float kLoudnessToleranceDb = 0.05f;

// The format must hold exactly one conversion for a double. The text is cut at 31 characters,
// which leaves room for the terminating zero.
std::string figure(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string percent(float share) { return figure("%.1f %%", 100.0 * share); }
std::string decibels(float db) { return figure("%.1f dB", db); }

bool isEveryPressClip(std::string_view name) {
  return std::find(std::begin(kEveryPressClips), std::end(kEveryPressClips), name) !=
         std::end(kEveryPressClips);
}

// Rules that look at one clip alone.
void judgeAlone(const MeasuredClip& clip, std::vector<std::string>& out) {
  const ClipFigures& f = clip.figures;
  // A clip without a family still goes through the checks below that don't need one; judgeInFamily
  // returns at once for it.
  if (!clip.family)
    out.push_back("its name starts with none of " + familyPrefixList() +
                  ", so no family level applies");
  if (f.peakDb > kPeakCeilingDb + kPeakToleranceDb) {
    out.push_back(
        eng::concat("peak ", figure("%.2f", f.peakDb), " dBFS above ", kPeakCeilingDb, " dBFS"));
  }
  // Only clips marked tonal are held to this, so recordings and recipes with noise may be bright.
  // A share of 0.06 is reported as 6.0 % against at most 5.0 %.
  if (clip.tonal && f.shareAbove4k > kMaxHarshShare) {
    out.push_back("tonal with " + percent(f.shareAbove4k) +
                  " of its energy above 4 kHz (harsh; at most " + percent(kMaxHarshShare) + ")");
  }
  // The share is measured below the limit but reported from above it: 0.85 below reads as "only
  // 15.0 %" against at least 20.0 %.
  if (f.shareBelow300 > kMaxDeepShare) {
    out.push_back("only " + percent(1 - f.shareBelow300) +
                  " of its energy above 300 Hz (a tablet plays little of it; at least " +
                  percent(1 - kMaxDeepShare) + ")");
  }
  if (std::abs(f.offset) > kMaxOffset)
    out.push_back("offset (DC) of " + figure("%.4f", f.offset) + " full scale");
  // The limit is the clip's own usual step, not a fixed figure, so a rough clip may have a larger
  // jump at its join than a smooth one.
  if (clip.playsAsLoop() && f.joinStep > f.usualStep) {
    out.push_back("loop join steps " + figure("%.4f", f.joinStep) +
                  ", more than its own 95th-percentile step " + figure("%.4f", f.usualStep));
  }
  // Asks authoredLoop rather than playsAsLoop(), which is true for all music and would hide the
  // problem. Recordings can't declare a loop, so they are exempt.
  if (clip.family == ClipFamily::music && clip.fromRecipe && !clip.authoredLoop) {
    out.push_back("music, which always loops, from a recipe that is no loop");
  }
  if (clip.family == ClipFamily::objectVoice && !clip.playsAsLoop() &&
      f.seconds > kMaxTouchSeconds) {
    out.push_back(eng::concat("a touch sound of ", figure("%.2f", f.seconds), " s, longer than ",
                              kMaxTouchSeconds, " s"));
  }
}

// Rules that compare a clip with its family and with the music.
void judgeInFamily(const MeasuredClip& clip, std::span<const MeasuredClip> clips,
                   std::vector<std::string>& out) {
  if (!clip.family) return;
  const FamilyLevel& level = familyLevel(*clip.family);
  const float loudness = clip.figures.loudness;
  std::optional<float> median = familyMedianLoudness(clips, *clip.family);
  // The median includes this clip itself, so a family's sole levelled clip is at distance 0 and
  // passes.
  if (median && clip.levelledWithFamily()) {
    if (std::abs(loudness - *median) > level.spreadDb) {
      out.push_back(eng::concat("loudness ", decibels(loudness), " is ",
                                decibels(std::abs(loudness - *median)), " from the median of the ",
                                level.label, ", ", decibels(*median), " (at most ", level.spreadDb,
                                " dB)"));
    }
    // One-sided, unlike the spread above: quieter is fine. With a median of -20 dB, -19.96 passes
    // and -19.9 is reported, even when the spread allows it.
    if (isEveryPressClip(clip.name) && loudness > *median + kLoudnessToleranceDb) {
      out.push_back(eng::concat("heard at every press, yet louder (", decibels(loudness),
                                ") than the median of the ", level.label, ", ", decibels(*median)));
    }
  }
  // Looping object voices are left out of the family comparison above, so this is their only
  // loudness rule. With music at a median of -18 dB, anything above -24 is reported; without any
  // music the rule is skipped.
  if (clip.family == ClipFamily::objectVoice && clip.playsAsLoop()) {
    if (std::optional<float> music = familyMedianLoudness(clips, ClipFamily::music);
        music && loudness > *music - kLoopBelowMusicDb) {
      out.push_back(eng::concat("loops at ", decibels(loudness), ", less than ", kLoopBelowMusicDb,
                                " dB below the music's median ", decibels(*music)));
    }
  }
}
}  // namespace

std::optional<float> familyMedianLoudness(std::span<const MeasuredClip> clips, ClipFamily family) {
  std::vector<float> values;
  for (const MeasuredClip& clip : clips) {
    if (clip.family == family && clip.levelledWithFamily()) values.push_back(clip.figures.loudness);
  }
  if (values.empty()) return std::nullopt;
  std::sort(values.begin(), values.end());
  const std::size_t half = values.size() / 2;
  // For sorted -22, -20, -19, -17, half is 2 and the result is the mean of -20 and -19, so -19.5.
  // For -22, -20, -17, half is 1 and the result is -20.
  return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

std::vector<SoundProblem> soundRuleProblems(std::span<const MeasuredClip> clips) {
  std::vector<SoundProblem> problems;
  for (const MeasuredClip& clip : clips) {
    std::vector<std::string> found;
    judgeAlone(clip, found);
    judgeInFamily(clip, clips, found);
    // One clip can break several rules, so its name is copied into each problem while the text is
    // moved.
    for (std::string& what : found) problems.push_back({clip.name, std::move(what)});
  }
  return problems;
}

}  // namespace synth
