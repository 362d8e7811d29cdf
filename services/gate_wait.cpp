// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/gate_wait.h"

#include <algorithm>

// Turns the run of wrong answers into a wait: 3 gives index 0 (10 seconds), 6 gives 30, 9 and each
// later multiple of three 60, and other counts none.
GateWait::Clock::duration GateWait::length() const {
  if (wrongInARow <= 0 || wrongInARow % kWrongAnswersPerWait != 0) return {};
  const std::size_t wait = static_cast<std::size_t>(wrongInARow / kWrongAnswersPerWait) - 1;
  return kWaits[std::min(wait, kWaits.size() - 1)];
}

GateWait::Clock::duration GateWait::left(Clock::time_point now) const {
  const Clock::duration whole = length();
  if (whole == Clock::duration::zero() || now < lastWrong) return {};
  return std::max(Clock::duration::zero(), lastWrong + whole - now);
}
