// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long the grown-ups' gate waits after wrong answers: every third wrong answer in a row
// makes it wait before it asks again, longer each time (10 seconds, 30 seconds, then a minute
// every time), so tapping at random takes hours instead of minutes. A right answer forgets the
// wrong ones.

#include <array>
#include <chrono>

struct GateWait {
  using Clock = std::chrono::system_clock;
  static constexpr int kWrongAnswersPerWait = 3;
  /// The first waits; the last one repeats.
  static constexpr std::array<std::chrono::seconds, 3> kWaits = {std::chrono::seconds(10), std::chrono::seconds(30),
                                                                  std::chrono::seconds(60)};

  int wrongInARow = 0;
  /// When the latest wrong answer came: the wait, if it calls for one, runs from it.
  Clock::time_point lastWrong{};

  void wrongAnswer(Clock::time_point now) {
    ++wrongInARow;
    lastWrong = now;
  }
  void rightAnswer() { *this = {}; }
  /// The whole wait the wrong answers so far call for; zero when they call for none.
  Clock::duration length() const;
  /// What is left of the wait at `now`: zero when there is none or it is over. A clock set
  /// back to before the wait began ends it, rather than keeping the gate shut.
  Clock::duration left(Clock::time_point now) const;
};
