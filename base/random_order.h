// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random orders and signs drawn from the engine's generator, so a run with a seed repeats.

#include <vector>

class RandomOrder {
 public:
  /// 0 … count−1 in random order (Fisher–Yates).
  static std::vector<int> shuffled(int count);
  /// 0 … count−1 mixed by three passes of swaps.
  static std::vector<int> swapped(int count);
  /// A uniform value in [from, to] whose sign is flipped half of the time.
  static float signedRange(float from, float to);
};
