// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the frame loop runs its next frame, and how much time each frame covers.
//
// While something changes on screen, a finger is down or a routine waits for the next frame,
// frames come at the target rate (or at the lower idle rate a slowly animating scene asks for,
// while nobody touches it). Once nothing has changed for the settle time the loop rests: it
// waits for input, a routine's timer or the window, and otherwise only looks in now and then.
// Components that count time in update() (a button shown after a while, an ad closed after a
// few seconds) are kept honest by those looks: each covers the time since the last, and is
// followed by one frame at the target rate, so that whatever starts moving then starts smoothly
// and wakes the loop. A resting game costs next to nothing.
//
// The time spent resting counts for timers (routines, the game clock) but is no part of the
// frame that input wakes: that frame covers one target frame, so nothing jumps by the rest.
//
// All times are seconds of one steady clock chosen by the caller.

namespace eng {

class FramePacer {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  /// Frames keep coming this long after the last change before the loop rests; longer than
  /// the waits the game's components count in update() between two changes (the title's
  /// shooting star rests 2.6 s between its swings), so those run exactly.
  static constexpr double kSettleSeconds = 3.0;
  /// A resting loop looks in this often: below the game's longest frame, so no counted time is
  /// lost to its cap.
  static constexpr double kRestLookSeconds = 0.25;
  /// A scene's lower idle rate starts this long after the last touch or key.
  static constexpr double kIdleAfterInputSeconds = 1.0;

  struct FrameTime {
    double frameSeconds = 0;   // the frame's own time (its delta, before the game's cap)
    double restedSeconds = 0;  // rested before it: counts for timers only
  };

  /// A scene that never stops moving but moves slowly (a shooting star's swing) may run at
  /// this lower rate while nobody touches it; 0 keeps the target rate. The engine lifts it at
  /// every scene load, so a scene asks for it when it starts.
  void capIdleRate(int framesPerSecond);
  int idleRateCap() const { return idleCap_; }

  /// Input (`input`) or the window wants a frame: it comes as soon as the target rate allows,
  /// and the loop stays awake for the settle time.
  void wake(double now, bool input);
  /// The frame begun last has ended. `active`: its picture changed or something asks for the
  /// frame after it; `touching`: a finger is down, which counts as input all the while.
  void frameEnded(bool active, bool touching);
  /// The loop did not run while the window was out of sight: none of that time counts for
  /// anything, and the next frame is due at once.
  void resumeAt(double now);

  /// When the next frame is due, given when the first routine's timer is due (infinity for
  /// none).
  double nextFrameAt(double timerAt) const;
  /// Starts a frame at `now`: how much time it covers.
  FrameTime beginFrame(double now);
  /// Whether nothing has changed for the settle time.
  bool resting() const { return resting_; }

 private:
  /// Seconds between frames while the loop is awake.
  double interval() const;

  bool started_ = false;
  double lastFrameAt_ = 0;  // when the last frame began
  double pacedAt_ = 0;      // when it was due: the next is due an interval later, so rounding
                            // in the waits does not slow the rate
  double lastActiveAt_ = 0;
  double lastInputAt_ = 0;
  bool woken_ = false;
  bool resting_ = false;
  bool followUp_ = false;  // the last frame was a look or a timer's: one more comes at once
  int idleCap_ = 0;
};

}  // namespace eng
