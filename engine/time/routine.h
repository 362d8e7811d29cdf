// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Resumable routines on C++20 coroutines, so that game code reads like its design:
//
//   Routine Fader::fadeOut() {
//     for (float t = 0; t < 0.3f; t += time().deltaTime) { setAlpha(t / 0.3f); co_await nextFrame(); }
//     co_await waitSeconds(0.5f);
//     co_await fadeIn();   // a nested routine runs to its end first
//   }
//
// Routines are started on a component and stop when its node is deactivated or destroyed.

#include <coroutine>
#include <exception>
#include <utility>

namespace eng {

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { nextFrame, endOfFrame, gameSeconds, realSeconds } kind = Kind::nextFrame;
  float seconds = 0;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::coroutine_handle<promise_type> child;  // nested routine to run before resuming
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { reset(); handle_ = std::exchange(o.handle_, {}); }
    return *this;
  }
  ~Routine() { reset(); }

  /// Hands the coroutine over to the scheduler.
  Handle release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

  /// Awaiting a routine inside another runs it to its end first.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  void await_suspend(Handle parent) noexcept { parent.promise().child = release(); }
  void await_resume() const noexcept {}

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};

/// Resumes in the next frame's routine pass (after update).
inline WaitAwaiter nextFrame() { return {{RoutineWait::Kind::nextFrame, 0}}; }
/// Resumes once this frame has been drawn, before it is presented (screen capture).
inline WaitAwaiter endOfFrame() { return {{RoutineWait::Kind::endOfFrame, 0}}; }
/// Resumes after the given game time (scaled by the time scale) has passed.
inline WaitAwaiter waitSeconds(float s) { return {{RoutineWait::Kind::gameSeconds, s}}; }
/// Resumes after the given real time has passed, whatever the time scale.
inline WaitAwaiter waitRealSeconds(float s) { return {{RoutineWait::Kind::realSeconds, s}}; }

}  // namespace eng
