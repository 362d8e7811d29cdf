// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' gate's wait after wrong answers in a row, on a clock moved by hand.

#include <gtest/gtest.h>

#include "services/gate_wait.h"

namespace {
using std::chrono::seconds;

TEST(GateWait, EveryThirdWrongAnswerInARowWaitsLongerUpToAMinute) {
  struct Case {
    int wrongInARow;
    int secondsSinceLastWrong;
    int secondsLeft;
  };
  const Case cases[] = {
      {0, 0, 0},   {1, 0, 0},   {2, 0, 0},                // two slips wait for nothing
      {3, 0, 10},  {3, 4, 6},   {3, 10, 0},  {3, 60, 0},  // the first wait
      {4, 0, 0},   {5, 0, 0},                             // the next tries come at once
      {6, 0, 30},  {6, 29, 1},  {9, 0, 60},  {12, 0, 60}, {300, 59, 1},
      {3, -5, 0},  // a clock set back before the wait began ends it
  };
  const GateWait::Clock::time_point start{seconds(1'800'000'000)};
  for (const Case& c : cases) {
    GateWait wait;
    for (int k = 0; k < c.wrongInARow; ++k) wait.wrongAnswer(start);
    EXPECT_EQ(wait.left(start + seconds(c.secondsSinceLastWrong)), seconds(c.secondsLeft))
        << c.wrongInARow << " wrong, " << c.secondsSinceLastWrong << " s later";
  }
}

TEST(GateWait, ARightAnswerForgetsTheWrongOnes) {
  const GateWait::Clock::time_point start{seconds(1'800'000'000)};
  GateWait wait;
  for (int k = 0; k < 5; ++k) wait.wrongAnswer(start);
  wait.rightAnswer();
  wait.wrongAnswer(start);
  wait.wrongAnswer(start);
  EXPECT_EQ(wait.left(start), seconds(0)) << "two wrong since the right one";
  wait.wrongAnswer(start);
  EXPECT_EQ(wait.left(start), seconds(10)) << "the waits start again from the first";
}

}  // namespace
