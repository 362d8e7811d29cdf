// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/sequencer.h"

#include <cmath>

namespace synth {

int sequenceFrameCount(const Sequence& sequence) {
  return static_cast<int>(std::lround(sequence.stepCount() * sequence.stepSeconds() * kSampleRate));
}

std::vector<Voice> sequenceVoices(const Sequence& sequence) {
  std::vector<Voice> voices;
  double stepSeconds = sequence.stepSeconds();
  for (const Track& track : sequence.tracks) {
    // Each pass lays the pattern down once more: with 32 steps and a 16-step pattern, first is 0,
    // then 16. patternSteps must be above zero, or first would never advance.
    for (int first = 0; first < sequence.stepCount(); first += track.patternSteps) {
      for (const PatternNote& note : track.notes) {
        Voice voice;
        // Worked out from the step index rather than summed, so rounding errors don't build up.
        // Step 4 of the second 16-step pass at 0.125 s starts at 2.5 s.
        voice.start = static_cast<float>((first + note.step) * stepSeconds);
        voice.duration = static_cast<float>(note.length * stepSeconds * track.gate);
        voice.wave = track.wave;
        voice.pitches = {note.pitch};
        voice.sweep = track.sweep;
        voice.envelope = track.envelope;
        voice.volume = track.volume;
        voices.push_back(std::move(voice));
      }
    }
  }
  return voices;
}

}  // namespace synth
