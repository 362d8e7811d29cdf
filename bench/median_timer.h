// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Median wall-clock time of a piece of work, for benchmarks that compare two ways side by side.

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace bench {

/// The middle value of `times` (the upper one of the two middles for an even count); 0 when empty.
inline double median(std::vector<double> times) {
  if (times.empty()) return 0;
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  return times[times.size() / 2];
}

/// Runs `ours` and `baseline` alternately `rounds` times each (so both see the same machine
/// state) and returns their median times in microseconds.
template <typename Ours, typename Baseline>
std::pair<double, double> medianMicroseconds(int rounds, Ours&& ours, Baseline&& baseline) {
  std::vector<double> oursTimes, baselineTimes;
  auto time = [](auto& work, std::vector<double>& into) {
    const auto start = std::chrono::steady_clock::now();
    work();
    into.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
  };
  for (int i = 0; i < rounds; ++i) {
    time(ours, oursTimes);
    time(baseline, baselineTimes);
  }
  return {median(std::move(oursTimes)), median(std::move(baselineTimes))};
}

}  // namespace bench
