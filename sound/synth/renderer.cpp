// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/renderer.h"

#include <algorithm>
#include <cmath>

#include "sound/synth/mastering.h"
#include "sound/synth/sequencer.h"
#include "sound/synth/voice_mixer.h"

namespace synth {
namespace {
// A different, fixed noise seed for every voice of a recipe.
std::uint64_t voiceSeed(std::uint32_t recipeSeed, std::size_t voiceIndex) {
  // The multiplier is odd, so different indices give different products modulo 2^64 and no two
  // voices share a seed. Voice 0 gets just the recipe seed in the upper 32 bits.
  return (static_cast<std::uint64_t>(recipeSeed) << 32) ^ (voiceIndex * 0x9E3779B97F4A7C15ull);
}
}  // namespace

eng::PcmBuffer renderRecipe(const Recipe& recipe) {
  std::vector<Voice> voices = recipe.voices;
  std::size_t frames = 0;
  if (recipe.sequence) {
    std::vector<Voice> notes = sequenceVoices(*recipe.sequence);
    voices.insert(voices.end(), notes.begin(), notes.end());
    frames = static_cast<std::size_t>(sequenceFrameCount(*recipe.sequence));
  }
  // A one-shot grows to its latest voice end, so a release may ring past the sequence's bars. A
  // loop keeps the sequence's length, and mixVoice wraps whatever runs past it.
  if (!recipe.isLoop()) {
    for (const Voice& voice : voices) {
      auto end =
          static_cast<std::size_t>(std::lround(voice.start * kSampleRate)) + voiceFrameCount(voice);
      frames = std::max(frames, end);
    }
  }

  eng::PcmBuffer pcm;
  pcm.sampleRate = kSampleRate;
  pcm.channels = 1;
  pcm.samples.assign(frames, 0.0f);
  for (std::size_t i = 0; i < voices.size(); ++i) {
    mixVoice(voices[i], voiceSeed(recipe.seed, i), pcm.samples, recipe.isLoop());
  }
  // A loop is left unfaded because a fade would be heard as a dip at the seam. Normalising comes
  // last, so the peak is measured on the faded samples.
  if (!recipe.isLoop()) fadeEdges(pcm.samples);
  normalizePeak(pcm.samples);
  return pcm;
}

}  // namespace synth
