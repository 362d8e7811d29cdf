// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "sound/synth/mastering.h"
#include "sound/synth/sequencer.h"
#include "sound/synth/voice_mixer.h"

namespace synth {
namespace {
// A different, fixed noise seed for every voice of a recipe.
std::uint64_t voiceSeed(std::uint32_t recipeSeed, std::size_t voiceIndex) {
  return (static_cast<std::uint64_t>(recipeSeed) << 32) ^ (voiceIndex * 0x9E3779B97F4A7C15ull);
}

std::size_t frameAt(float seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// Length of the clip: a looping sequence's bars; else up to the end of the last voice's held
// part for a loop of voices, or of its release for a one-shot.
std::size_t clipFrames(const Recipe& recipe, const std::vector<Voice>& voices) {
  const std::size_t bars =
      recipe.sequence ? static_cast<std::size_t>(sequenceFrameCount(*recipe.sequence)) : 0;
  if (recipe.sequence && recipe.sequence->loop) return bars;
  std::size_t frames = bars;
  for (const Voice& voice : voices) {
    const std::size_t end =
        recipe.loop ? frameAt(voice.start + voice.duration)
                    : frameAt(voice.start) + static_cast<std::size_t>(voiceFrameCount(voice));
    frames = std::max(frames, end);
  }
  return frames;
}
}  // namespace

std::array<std::uint32_t, 3> renderSettings(ClipFamily family) {
  return {kRenderVersion, std::bit_cast<std::uint32_t>(familyLevel(family).targetLoudness),
          std::bit_cast<std::uint32_t>(kPeakCeilingDb)};
}

eng::PcmBuffer renderRecipe(const Recipe& recipe, ClipFamily family) {
  std::vector<Voice> voices = recipe.voices;
  if (recipe.sequence) {
    std::vector<Voice> notes = sequenceVoices(*recipe.sequence);
    voices.insert(voices.end(), notes.begin(), notes.end());
  }
  eng::PcmBuffer pcm;
  pcm.sampleRate = kSampleRate;
  pcm.channels = 1;
  pcm.samples.assign(clipFrames(recipe, voices), 0.0f);
  for (std::size_t i = 0; i < voices.size(); ++i) {
    mixVoice(voices[i], voiceSeed(recipe.seed, i), pcm.samples, recipe.isLoop());
  }
  removeOffset(pcm.samples, recipe.isLoop());
  if (!recipe.isLoop()) fadeEdges(pcm.samples);
  levelTo(pcm.samples, familyLevel(family).targetLoudness + 20.0f * std::log10(recipe.volume));
  return pcm;
}

}  // namespace synth
