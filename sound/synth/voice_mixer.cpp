// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/voice_mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "sound/synth/envelope.h"
#include "sound/synth/oscillator.h"

namespace synth {
namespace {
// Multiplier of the start frequency after `progress` (0..1) of the sweep.
float sweepFactor(const Sweep& sweep, float progress) {
  // Both curves start at 1 and end at ratio. With ratio 2, halfway gives 1.5 on the linear curve
  // and about 1.41 on the other, which covers equal musical intervals in equal times.
  if (sweep.curve == SweepCurve::linear) return 1.0f + (sweep.ratio - 1.0f) * progress;
  return std::pow(sweep.ratio, progress);
}
}  // namespace

int voiceFrameCount(const Voice& voice) {
  return static_cast<int>(
      std::lround(envelopeSeconds(voice.envelope, voice.duration) * kSampleRate));
}

void mixVoice(const Voice& voice, std::uint64_t noiseSeed, std::span<float> clip, bool wrap) {
  if (clip.empty()) return;
  // An arpeggio plays its notes on one oscillator; a chord gives each note its own.
  bool arpeggio = voice.arpeggioRate > 0;
  // A voice without pitches still needs one oscillator, which is run at frequency 0 below.
  std::size_t oscillatorCount = arpeggio || voice.pitches.empty() ? 1 : voice.pitches.size();
  std::vector<Oscillator> oscillators;
  for (std::size_t i = 0; i < oscillatorCount; ++i)
    oscillators.emplace_back(voice.wave, noiseSeed + i);
  // Sharing the volume out keeps a three-note chord from peaking three times as high as a single
  // note.
  float gain = voice.volume / static_cast<float>(oscillatorCount);

  std::size_t startFrame = static_cast<std::size_t>(std::lround(voice.start * kSampleRate));
  int frames = voiceFrameCount(voice);
  for (int i = 0; i < frames; ++i) {
    std::size_t at = startFrame + static_cast<std::size_t>(i);
    if (at >= clip.size()) {
      if (!wrap) break;
      // Modulo rather than one subtraction, so a voice longer than the whole loop wraps several
      // times: frame 250 of a 100-frame clip lands on 50.
      at %= clip.size();
    }
    float t = static_cast<float>(i) / kSampleRate;
    // The sweep spans the voice's duration; the clamp holds its end value for the frames after
    // that.
    float factor = sweepFactor(voice.sweep, std::min(t / voice.duration, 1.0f));
    float sum = 0;
    if (voice.pitches.empty()) {
      sum = oscillators[0].next(0);
    } else if (arpeggio) {
      // The elapsed time picks the note: at 0.35 s and rate 10, step 3 of three pitches is back at
      // note 0. The oscillator carries on across note changes instead of being started anew.
      auto note = static_cast<std::size_t>(t * voice.arpeggioRate) % voice.pitches.size();
      sum = oscillators[0].next(voice.pitches[note] * factor);
    } else {
      for (std::size_t k = 0; k < oscillatorCount; ++k)
        sum += oscillators[k].next(voice.pitches[k] * factor);
    }
    // Added, not assigned, because other voices and wrapped frames may already sound here.
    clip[at] += gain * envelopeLevel(voice.envelope, t, voice.duration) * sum;
  }
}

}  // namespace synth
