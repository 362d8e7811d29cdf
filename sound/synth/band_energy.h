// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a clip's energy lies in frequency: how much of it is hiss a small ear finds harsh,
// and how much is bass a tablet's speaker cannot play.

#include <span>

namespace synth {

/// Shares (0..1) of a clip's energy above and below two frequencies.
struct BandShares {
  float above = 0;  ///< share of the energy above the upper frequency
  float below = 0;  ///< share of the energy below the lower frequency
};

/// The energy shares of mono `samples` at `sampleRate` above `upperHz` and below `lowerHz`,
/// from the average spectrum of Hann-windowed blocks. Both 0 for silence.
BandShares bandShares(std::span<const float> samples, int sampleRate, float upperHz, float lowerHz);

}  // namespace synth
