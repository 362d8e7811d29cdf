// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/runtime/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

void FramePacer::capIdleRate(int framesPerSecond) {
  // A cap at or above the target rate caps nothing.
  idleCap_ =
      framesPerSecond > 0 && framesPerSecond < std::lround(1 / kFrameSeconds) ? framesPerSecond : 0;
}

double FramePacer::interval() const {
  const bool idle = lastFrameAt_ - lastInputAt_ >= kIdleAfterInputSeconds;
  return idleCap_ > 0 && idle ? 1.0 / idleCap_ : kFrameSeconds;
}

void FramePacer::wake(double now, bool input) {
  woken_ = true;
  lastActiveAt_ = std::max(lastActiveAt_, now);
  if (input) lastInputAt_ = std::max(lastInputAt_, now);
}

void FramePacer::frameEnded(bool active, bool touching) {
  if (active) lastActiveAt_ = std::max(lastActiveAt_, lastFrameAt_);
  if (touching) lastInputAt_ = std::max(lastInputAt_, lastFrameAt_);
  resting_ = !active && !woken_ && lastFrameAt_ - lastActiveAt_ >= kSettleSeconds;
  if (!resting_) followUp_ = false;
}

void FramePacer::resumeAt(double now) {
  if (!started_) return;
  lastFrameAt_ = pacedAt_ = now - kFrameSeconds;
  resting_ = followUp_ = false;
  woken_ = true;
  lastActiveAt_ = lastInputAt_ = now;
}

double FramePacer::nextFrameAt(double timerAt) const {
  if (!started_) return -std::numeric_limits<double>::infinity();
  const double soonest = pacedAt_ + kFrameSeconds;
  // Input never waits for a capped idle rate, but neither runs faster than the target rate.
  if (woken_ || (resting_ && followUp_)) return soonest;
  if (!resting_) return pacedAt_ + interval();
  return std::max(std::min(timerAt, pacedAt_ + kRestLookSeconds), soonest);
}

FramePacer::FrameTime FramePacer::beginFrame(double now) {
  FrameTime t;
  if (!started_) {
    t.frameSeconds = kFrameSeconds;
    started_ = true;
    lastActiveAt_ = lastInputAt_ = pacedAt_ = now;
  } else {
    const double elapsed = std::max(0.0, now - lastFrameAt_);
    // Woken from a rest, the frame covers one target frame and the rest counts for timers
    // only; a look covers all the time since the last, which a rest keeps short.
    const bool wokenFromRest = resting_ && woken_;
    t.frameSeconds = wokenFromRest ? std::min(elapsed, kFrameSeconds) : elapsed;
    t.restedSeconds = elapsed - t.frameSeconds;
    const double due = nextFrameAt(now);
    // Late by more than a frame (a rest, a stall): the pace starts again from now.
    pacedAt_ = now - due < kFrameSeconds ? std::max(due, pacedAt_) : now;
    followUp_ = resting_ && !woken_ && !followUp_;
  }
  lastFrameAt_ = now;
  woken_ = false;
  return t;
}

}  // namespace eng
