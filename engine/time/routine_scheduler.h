// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the routines of all components, each at the moment its wait is over.

#include <functional>
#include <vector>

#include "engine/time/routine.h"

namespace eng {

class Component;

class RoutineScheduler {
 public:
  ~RoutineScheduler();

  /// Runs the routine up to its first wait (as the common engines do) and keeps it.
  void start(Component* owner, Routine routine);
  /// Calls fn after the given game seconds, unless the owner stops first.
  void delayedCall(Component* owner, float seconds, std::function<void()> fn);
  void stopAll(const Component* owner);
  void clear();

  /// Called once the frame's time has advanced, before any component runs: routines started
  /// from here on count their waits from this frame and this moment.
  void beginFrame(double gameTime, double realTime);
  /// The frame's routine pass: resumes routines waiting for a frame or for elapsed time.
  void runFramePass(double gameTime, double realTime);
  /// After drawing: resumes routines waiting for the end of the frame.
  void runEndOfFramePass(double gameTime, double realTime);
  int count() const { return static_cast<int>(entries_.size()); }
  /// Whether a routine waits for the end of the frame (the frame must then be drawn).
  bool hasEndOfFrameWaiters() const;
  /// Whether a routine waits for the next frame or the end of one: frames must keep coming.
  bool hasFrameWaiters() const;
  /// Real seconds from the moment of these clocks until the first routine waiting for elapsed
  /// time is due (0 when one is due already), or infinity when none waits for time. Game
  /// seconds pass at `timeScale`; none pass while it is 0.
  double secondsToNextTimer(double gameTime, double realTime, float timeScale) const;

 private:
  struct Entry {
    Component* owner = nullptr;
    std::vector<Routine::Handle> stack;  // outermost first; the last one runs
    RoutineWait wait;
    double wakeAt = 0;
    int startedFrame = 0;
    bool dead = false;
  };
  void step(Entry& e, double gameTime, double realTime);
  void stepGuarded(Entry& e, double gameTime, double realTime);
  void runPass(bool endOfFramePass, double gameTime, double realTime);
  void destroyEntry(Entry& e);
  bool isDue(const Entry& e, bool endOfFramePass, double gameTime, double realTime) const;

  std::vector<Entry> entries_;
  std::vector<Entry> incoming_;  // started while a pass runs
  bool running_ = false;
  const Component* steppingOwner_ = nullptr;
  bool stopStepping_ = false;
  int frame_ = 0;
  double lastGameTime_ = 0, lastRealTime_ = 0;
};

}  // namespace eng
