// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/time/routine_scheduler.h"

#include <algorithm>
#include <limits>

namespace eng {
namespace {
// Runs each routine as an entry with a stack of coroutine handles, the nested one on top, and owns
// those handles until they are destroyed. A routine runs to its first wait as soon as it is
// started; later passes resume it when that wait is due. beginFrame has to come before a frame's
// starts and passes, since it moves the frame number and the clocks that waits are measured from.
// During a pass, stopped entries are only marked dead and new ones are parked in incoming_, so the
// indices of entries_ hold.
Routine delayed(float seconds, std::function<void()> fn) {
  // The parameters are taken by value, so the coroutine frame keeps fn for the length of the wait.
  co_await waitSeconds(seconds);
  fn();
}
}  // namespace

RoutineScheduler::~RoutineScheduler() { clear(); }

void RoutineScheduler::destroyEntry(Entry& e) {
  // Innermost first, so a nested routine is gone before the parent whose co_await started it.
  for (auto it = e.stack.rbegin(); it != e.stack.rend(); ++it) it->destroy();
  e.stack.clear();
  e.dead = true;
}

void RoutineScheduler::clear() {
  for (auto& e : entries_) destroyEntry(e);
  for (auto& e : incoming_) destroyEntry(e);
  entries_.clear();
  incoming_.clear();
}

void RoutineScheduler::start(Component* owner, Routine routine) {
  if (!routine.valid()) return;
  Entry e;
  e.owner = owner;
  e.stack.push_back(routine.release());
  // Keeps a nextFrame wait from ending in the frame it began: started in frame 5, it is due once
  // frame_ is 6.
  e.startedFrame = frame_;
  stepGuarded(e, lastGameTime_, lastRealTime_);
  if (e.dead) return;
  (running_ ? incoming_ : entries_).push_back(std::move(e));
}

void RoutineScheduler::delayedCall(Component* owner, float seconds, std::function<void()> fn) {
  start(owner, delayed(seconds, std::move(fn)));
}

void RoutineScheduler::stopAll(const Component* owner) {
  // The entry being stepped is held outside the lists, and a running coroutine must not be
  // destroyed, so stepGuarded is told to do it after the step returns.
  if (owner && owner == steppingOwner_) stopStepping_ = true;
  for (auto* list : {&entries_, &incoming_}) {
    for (auto& e : *list) {
      if (e.owner == owner && !e.dead) destroyEntry(e);
    }
  }
}

void RoutineScheduler::step(Entry& e, double gameTime, double realTime) {
  while (!e.stack.empty()) {
    Routine::Handle top = e.stack.back();
    // Clears the child of an earlier co_await; otherwise a nested routine that has already
    // finished and been destroyed would be pushed again.
    top.promise().child = {};
    top.resume();
    if (top.done()) {
      top.destroy();
      e.stack.pop_back();
      continue;  // the parent goes on in the same pass
    }
    if (auto child = top.promise().child) {
      e.stack.push_back(child);
      continue;
    }
    e.wait = top.promise().wait;
    double now = e.wait.kind == RoutineWait::Kind::realSeconds ? realTime : gameTime;
    // Counted from the clocks of this pass: a 0.5 second wait met at game time 10 is due at 10.5.
    e.wakeAt = now + e.wait.seconds;
    return;
  }
  e.dead = true;
}

bool RoutineScheduler::isDue(const Entry& e, bool endOfFramePass, double gameTime,
                             double realTime) const {
  switch (e.wait.kind) {
    case RoutineWait::Kind::endOfFrame: return endOfFramePass;
    case RoutineWait::Kind::nextFrame: return !endOfFramePass && e.startedFrame < frame_;
    case RoutineWait::Kind::gameSeconds: return !endOfFramePass && gameTime >= e.wakeAt;
    case RoutineWait::Kind::realSeconds: return !endOfFramePass && realTime >= e.wakeAt;
  }
  return false;
}

bool RoutineScheduler::hasEndOfFrameWaiters() const {
  for (const auto& e : entries_) {
    if (!e.dead && e.wait.kind == RoutineWait::Kind::endOfFrame) return true;
  }
  return false;
}

bool RoutineScheduler::hasFrameWaiters() const {
  for (const auto* list : {&entries_, &incoming_}) {
    for (const auto& e : *list) {
      if (!e.dead && (e.wait.kind == RoutineWait::Kind::nextFrame || e.wait.kind == RoutineWait::Kind::endOfFrame)) {
        return true;
      }
    }
  }
  return false;
}

double RoutineScheduler::secondsToNextTimer(double gameTime, double realTime, float timeScale) const {
  double soonest = std::numeric_limits<double>::infinity();
  for (const auto* list : {&entries_, &incoming_}) {
    for (const auto& e : *list) {
      if (e.dead) continue;
      if (e.wait.kind == RoutineWait::Kind::realSeconds) {
        soonest = std::min(soonest, e.wakeAt - realTime);
      } else if (e.wait.kind == RoutineWait::Kind::gameSeconds && timeScale > 0) {
        // Turns game seconds into real ones: 1 game second left at a scale of 0.5 takes 2 real
        // seconds. At scale 0 game waits are left out, since they would never come due.
        soonest = std::min(soonest, (e.wakeAt - gameTime) / timeScale);
      }
    }
  }
  // Overdue timers give a negative remainder, which becomes 0; infinity passes through when
  // nothing waits for time.
  return std::max(soonest, 0.0);
}

void RoutineScheduler::beginFrame(double gameTime, double realTime) {
  ++frame_;
  lastGameTime_ = gameTime;
  lastRealTime_ = realTime;
}

void RoutineScheduler::runFramePass(double gameTime, double realTime) {
  runPass(false, gameTime, realTime);
}

void RoutineScheduler::runEndOfFramePass(double gameTime, double realTime) {
  runPass(true, gameTime, realTime);
}

void RoutineScheduler::runPass(bool endOfFramePass, double gameTime, double realTime) {
  lastGameTime_ = gameTime;
  lastRealTime_ = realTime;
  running_ = true;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].dead || !isDue(entries_[i], endOfFramePass, gameTime, realTime)) continue;
    // Moved out while it runs: resuming may start routines, which must not move this entry.
    Entry e = std::move(entries_[i]);
    // Marks the entry as run in this frame, so a routine looping on nextFrame is resumed once per
    // frame.
    e.startedFrame = frame_;
    stepGuarded(e, gameTime, realTime);
    entries_[i] = std::move(e);
  }
  running_ = false;
  std::erase_if(entries_, [](const Entry& e) { return e.dead; });
  for (auto& e : incoming_) entries_.push_back(std::move(e));
  incoming_.clear();
}

void RoutineScheduler::stepGuarded(Entry& e, double gameTime, double realTime) {
  // Saved and put back because a routine can start another while it runs, which nests a second
  // stepGuarded inside this one.
  const Component* outerOwner = steppingOwner_;
  bool outerStop = stopStepping_;
  steppingOwner_ = e.owner;
  stopStepping_ = false;
  step(e, gameTime, realTime);
  // The routine may have stopped its own owner while it ran.
  if (stopStepping_ && !e.dead) destroyEntry(e);
  steppingOwner_ = outerOwner;
  stopStepping_ = outerStop;
}

}  // namespace eng
