// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/note_name.h"

#include <cmath>

namespace synth {
namespace {
// Semitones above C of the natural notes A..G.
constexpr int kLetterSemitone[] = {9, 11, 0, 2, 4, 5, 7};
constexpr int kA4Midi = 69;
constexpr float kA4Hz = 440.0f;
}  // namespace

std::optional<float> noteFrequency(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kLetterSemitone[name[0] - 'A'];
  std::size_t octaveAt = 1;
  if (name[1] == '#' || name[1] == 'b') {
    semitone += name[1] == '#' ? 1 : -1;
    octaveAt = 2;
  }
  // The size is compared first, so "C#" is refused before its missing octave is read.
  if (name.size() != octaveAt + 1 || name[octaveAt] < '0' || name[octaveAt] > '9') {
    return std::nullopt;
  }
  // A4 gives 12 * 5 + 9 = 69, hence 440 Hz. "Cb4" gives 60 - 1 = 59, the same as B3: an accidental
  // may cross the octave border.
  int midi = 12 * (name[octaveAt] - '0' + 1) + semitone;
  return kA4Hz * std::pow(2.0f, static_cast<float>(midi - kA4Midi) / 12.0f);
}

}  // namespace synth
