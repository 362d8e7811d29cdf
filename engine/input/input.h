// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Touch, mouse and keys as the game reads them each frame. Positions are screen pixels with the
// origin at the bottom left. The mouse stands in for one finger; the first finger down also
// drives the mouse state, so code written for either works with both.
//
// Besides the fingers, each frame offers:
// - the keys pressed since the last frame, in the order they were pressed (keysPressed(),
//   keyDown()): the back and home keys, Enter, Space, Backspace, the arrows and the digits
//   (digitOf() tells which); a key held down counts once;
// - the mouse wheel's turn in notches (wheel(), positive away from the user), and where the
//   mouse pointer is (pointerPosition()), with or without a button held; the UI's event system
//   hands the turn to the scroll handler under the pointer.

#include <deque>
#include <optional>
#include <string_view>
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

/// The keys the game reads. The digits follow each other, so digit0 + n is the key of n.
enum class InputKey {
  back, home, enter, space, backspace, left, right, up, down,
  digit0, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
};

/// The digit a key stands for, if it is a digit.
std::optional<int> digitOf(InputKey key);
/// The key's name in scenario scripts ("back", "enter", "left", "7", ...), and back.
std::string_view keyName(InputKey key);
std::optional<InputKey> keyNamed(std::string_view name);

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
  /// The mouse pointer moved there (with or without a button held).
  void queuePointer(Vec2 screen) { pendingPointer_ = screen; }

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
  /// Where the mouse pointer is, or nothing before it first moved over the window.
  std::optional<Vec2> pointerPosition() const { return pointer_; }
  bool keyDown(InputKey key) const;
  const std::vector<InputKey>& keysPressed() const { return keys_; }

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
  std::optional<Vec2> pendingPointer_, pointer_;
  bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
  Vec2 mousePosition_;
  std::optional<int> mouseFinger_;
};

}  // namespace eng
