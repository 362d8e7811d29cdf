// SPDX-License-Identifier: GPL-3.0-or-later
// The window loop's pacing: frames at the target rate while anything changes, a rest once
// nothing has for the settle time (broken by input, a routine's timer and the loop's looks),
// the frame after a rest no longer than one target frame, a scene's lower idle rate, and no
// drift from waits that wake a little late.

#include "engine/runtime/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace eng {
namespace {

constexpr double kFrame = FramePacer::kFrameSeconds;
constexpr double kNoTimer = std::numeric_limits<double>::infinity();

// A loop on a pretend clock: each frame runs the moment it is due.
struct Loop {
  FramePacer pacer;
  double now = 0;
  double timerAt = kNoTimer;
  FramePacer::FrameTime last;

  /// Runs the next frame; `active` says whether its picture changed.
  void frame(bool active, bool touching = false, double late = 0) {
    now = std::max(now, pacer.nextFrameAt(timerAt)) + late;
    last = pacer.beginFrame(now);
    pacer.frameEnded(active, touching);
  }
  /// Runs frames until the clock reaches `until`.
  int framesUntil(double until, bool active) {
    int count = 0;
    while (pacer.nextFrameAt(timerAt) <= until) {
      frame(active);
      ++count;
    }
    return count;
  }
  /// Runs still frames until the loop rests.
  void settle() {
    while (!pacer.resting()) frame(false);
  }
};

TEST(FramePacer, FramesComeAtTheTargetRateUntilNothingHasChangedForTheSettleTime) {
  Loop loop;
  loop.frame(true);
  EXPECT_NEAR(loop.pacer.nextFrameAt(kNoTimer) - loop.now, kFrame, 1e-9);
  // A second of changes, then still frames: the loop stays awake for the settle time.
  EXPECT_NEAR(loop.framesUntil(1.0, true), 60, 1);
  const double lastChange = loop.now;
  loop.settle();
  EXPECT_NEAR(loop.now - lastChange, FramePacer::kSettleSeconds, 2 * kFrame);
}

TEST(FramePacer, ARestingLoopRunsOnlyForItsLooksTheirFollowUpsTimersAndInput) {
  struct Case {
    const char* what;
    double timerIn;  // from the rest on; infinity: none
    bool input;
    double expectedIn;       // until the next frame
    double expectedCovered;  // the frame's own time
  };
  const double look = FramePacer::kRestLookSeconds;
  for (const Case& c : {
           Case{"a look", kNoTimer, false, look, look},
           Case{"a timer before the look", 0.1, false, 0.1, 0.1},
           Case{"a timer after the look", 5, false, look, look},
           Case{"input: one target frame, the rest rested", kNoTimer, true, kFrame, kFrame},
       }) {
    Loop loop;
    loop.frame(true);
    loop.settle();
    const double restedAt = loop.now;
    loop.timerAt = restedAt + c.timerIn;
    if (c.input) {
      loop.now = restedAt + 0.2;
      loop.pacer.wake(loop.now, true);
    }
    const double due = loop.pacer.nextFrameAt(loop.timerAt);
    if (!c.input) {
      EXPECT_NEAR(due - restedAt, c.expectedIn, 1e-9) << c.what;
    }
    loop.frame(false);
    EXPECT_NEAR(loop.last.frameSeconds, c.expectedCovered, 1e-9) << c.what;
    const double covered = c.input ? 0.2 : c.expectedCovered;
    EXPECT_NEAR(loop.last.frameSeconds + loop.last.restedSeconds, covered, 1e-9) << c.what;
  }
}

TEST(FramePacer, ALookIsFollowedByOneFrameAtTheTargetRateThatWakesTheLoopIfItChanges) {
  Loop loop;
  loop.frame(true);
  loop.settle();
  loop.frame(false);  // a look
  const double lookAt = loop.now;
  EXPECT_NEAR(loop.pacer.nextFrameAt(kNoTimer) - lookAt, kFrame, 1e-9);
  loop.frame(false);  // its follow-up, still: back to looking
  EXPECT_NEAR(loop.last.frameSeconds, kFrame, 1e-9);
  EXPECT_NEAR(loop.pacer.nextFrameAt(kNoTimer) - loop.now, FramePacer::kRestLookSeconds, 1e-9);
  loop.frame(false);  // the next look
  loop.frame(true);   // its follow-up moved something (a count in update() ran out)
  EXPECT_FALSE(loop.pacer.resting());
  EXPECT_NEAR(loop.pacer.nextFrameAt(kNoTimer) - loop.now, kFrame, 1e-9);
}

TEST(FramePacer, AScenesIdleRateHoldsWhileNobodyTouchesIt) {
  Loop loop;
  loop.pacer.capIdleRate(30);
  loop.frame(true);
  loop.pacer.wake(loop.now, true);
  // The first second after input keeps the target rate, then the cap holds.
  EXPECT_NEAR(loop.framesUntil(loop.now + FramePacer::kIdleAfterInputSeconds, true), 60, 1);
  EXPECT_NEAR(loop.framesUntil(loop.now + 1, true), 30, 1);
  // A finger held down counts as input all the while.
  for (int i = 0; i < 120; ++i) loop.frame(true, true);
  EXPECT_NEAR(loop.pacer.nextFrameAt(kNoTimer) - loop.now, kFrame, 1e-9);
  // Input does not wait for the slower rate.
  loop.framesUntil(loop.now + 2, true);
  loop.pacer.wake(loop.now + 0.001, true);
  EXPECT_NEAR(loop.pacer.nextFrameAt(kNoTimer) - loop.now, kFrame, 1e-9);
}

TEST(FramePacer, IdleRatesAtOrAboveTheTargetRateOrBelowOneCapNothing) {
  for (int rate : {0, -5, 60, 120}) {
    FramePacer pacer;
    pacer.capIdleRate(rate);
    EXPECT_EQ(pacer.idleRateCap(), 0) << rate;
  }
  FramePacer pacer;
  pacer.capIdleRate(20);
  EXPECT_EQ(pacer.idleRateCap(), 20);
}

TEST(FramePacer, WaitsThatWakeLateDoNotSlowTheRate) {
  Loop loop;
  loop.frame(true);
  const double start = loop.now;
  for (int i = 0; i < 600; ++i) loop.frame(true, false, 0.0008);  // each wait wakes 0.8 ms late
  EXPECT_NEAR(600 / (loop.now - start), 60, 0.2);
  // A stall of several frames starts the pace again instead of rushing to catch up.
  loop.frame(true, false, 0.2);
  const double afterStall = loop.now;
  EXPECT_NEAR(loop.last.frameSeconds, kFrame + 0.2, 1e-3);
  loop.frame(true);
  EXPECT_NEAR(loop.now - afterStall, kFrame, 1e-9);
}

TEST(FramePacer, AfterTheWindowWasOutOfSightTheNextFrameComesAtOnceAndCoversOneFrame) {
  Loop loop;
  loop.frame(true);
  loop.settle();
  loop.now += 600;  // minimised for ten minutes
  loop.pacer.resumeAt(loop.now);
  EXPECT_LE(loop.pacer.nextFrameAt(kNoTimer), loop.now);
  loop.frame(false);
  EXPECT_NEAR(loop.last.frameSeconds, kFrame, 1e-9);
  EXPECT_NEAR(loop.last.restedSeconds, 0, 1e-9);
  EXPECT_FALSE(loop.pacer.resting());
}

}  // namespace
}  // namespace eng
