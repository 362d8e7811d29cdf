// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Touch, mouse and keys as the game reads them each frame. Positions are screen pixels with the
// origin at the bottom left. The mouse stands in for one finger; the first finger down also
// drives the mouse state, so code written for either works with both.

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class TouchPhase { began, moved, stationary, ended, canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::began;
};

enum class InputKey { back, home };

class Input {
 public:
  // --- feeding: from SDL events or from the scenario runner ---
  void queueDown(int finger, Vec2 screen);
  void queueMove(int finger, Vec2 screen);
  void queueUp(int finger, Vec2 screen);
  /// Every finger is cancelled (the app went to the background).
  void queueCancelAll();
  void queueWheel(float amount) { pendingWheel_ += amount; }
  void queueKey(InputKey key);

  /// Applies what was queued since the last frame: at most one phase change per finger per
  /// frame, so a quick tap still shows a frame with the finger down.
  void beginFrame();

  // --- reading ---
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch* touchById(int finger) const;
  bool anyQueued() const { return !queue_.empty(); }

  bool mouseButton() const { return mouseHeld_; }
  bool mouseButtonDown() const { return mouseDown_; }
  bool mouseButtonUp() const { return mouseUp_; }
  Vec2 mousePosition() const { return mousePosition_; }
  float wheel() const { return wheel_; }
  bool keyDown(InputKey key) const;

 private:
  enum class Kind { down, move, up, cancel };
  struct Event {
    Kind kind;
    int finger;
    Vec2 position;
  };
  Touch* find(int finger);

  std::deque<Event> queue_;
  std::vector<Touch> touches_;
  std::vector<InputKey> pendingKeys_, keys_;
  float pendingWheel_ = 0, wheel_ = 0;
  bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
  Vec2 mousePosition_;
  std::optional<int> mouseFinger_;
};

}  // namespace eng
