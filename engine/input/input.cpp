// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace eng {
namespace {
// Turns queued touch, key, wheel and pointer input into per-frame state, and maps keys to names
// and digits. The queue functions only append; nothing becomes visible until beginFrame drains
// them, so it has to run once per frame before the state is read. It derives the mouse from the
// touches, after they are updated.
struct NamedKey {
  InputKey key;
  std::string_view name;
};
constexpr NamedKey kKeyNames[] = {
    {InputKey::back, "back"},     {InputKey::home, "home"},   {InputKey::enter, "enter"},
    {InputKey::space, "space"},   {InputKey::backspace, "backspace"},
    {InputKey::left, "left"},     {InputKey::right, "right"}, {InputKey::up, "up"},
    {InputKey::down, "down"},     {InputKey::digit0, "0"},    {InputKey::digit1, "1"},
    {InputKey::digit2, "2"},      {InputKey::digit3, "3"},    {InputKey::digit4, "4"},
    {InputKey::digit5, "5"},      {InputKey::digit6, "6"},    {InputKey::digit7, "7"},
    {InputKey::digit8, "8"},      {InputKey::digit9, "9"},
};
}  // namespace

std::optional<int> digitOf(InputKey key) {
  // Relies on the ten digit enumerators being consecutive and ascending, so that digit7 minus
  // digit0 gives 7.
  const int n = static_cast<int>(key) - static_cast<int>(InputKey::digit0);
  if (n < 0 || n > 9) return std::nullopt;
  return n;
}

std::string_view keyName(InputKey key) {
  for (const NamedKey& k : kKeyNames) {
    if (k.key == key) return k.name;
  }
  // A key outside the table gives an empty name.
  return {};
}

std::optional<InputKey> keyNamed(std::string_view name) {
  for (const NamedKey& k : kKeyNames) {
    if (k.name == name) return k.key;
  }
  return std::nullopt;
}

void Input::queueDown(int finger, Vec2 p) { queue_.push_back({Kind::down, finger, p}); }
void Input::queueMove(int finger, Vec2 p) { queue_.push_back({Kind::move, finger, p}); }
void Input::queueUp(int finger, Vec2 p) { queue_.push_back({Kind::up, finger, p}); }
void Input::queueCancelAll() { queue_.push_back({Kind::cancel, -1, {}}); }
// Keys bypass the touch queue, so their order relative to touches is not kept.
void Input::queueKey(InputKey key) { pendingKeys_.push_back(key); }

Touch* Input::find(int finger) {
  for (auto& t : touches_) {
    if (t.fingerId == finger) return &t;
  }
  return nullptr;
}

const Touch* Input::touchById(int finger) const {
  for (const auto& t : touches_) {
    if (t.fingerId == finger) return &t;
  }
  return nullptr;
}

// True only in the frame that took the key over from the pending list; no release is tracked.
bool Input::keyDown(InputKey key) const {
  return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

void Input::beginFrame() {
  // Finished touches go at the start of the next frame, so callers see an ended or canceled phase
  // for one frame.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::ended || t.phase == TouchPhase::canceled;
  });
  for (auto& t : touches_) {
    t.phase = TouchPhase::stationary;
    t.deltaPosition = {};
  }
  // A finger begins or ends at most once per frame, so quick taps are not lost. With down and up
  // queued together, this frame shows began, the up waits in `later`, and the next frame shows
  // ended.
  std::vector<int> changed;  // fingers whose phase already changed this frame
  std::deque<Event> later;
  while (!queue_.empty()) {
    Event e = queue_.front();
    queue_.pop_front();
    if (e.kind == Kind::cancel) {
      // A cancel must not overtake events already put off, or a delayed down would begin after it.
      if (!later.empty()) { later.push_back(e); continue; }
      for (auto& t : touches_) t.phase = TouchPhase::canceled;
      continue;
    }
    bool blocked = std::find(changed.begin(), changed.end(), e.finger) != changed.end();
    Touch* t = find(e.finger);
    if (e.kind == Kind::move && t && !blocked) {
      // Deltas add up: moves from x 10 to 14 to 20 give 4 + 6 = 10.
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      t->phase = TouchPhase::moved;
      continue;  // several moves in one frame merge
    }
    if (e.kind == Kind::move && t && blocked && t->phase == TouchPhase::moved) {
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      continue;
    }
    if (blocked) { later.push_back(e); continue; }
    if (e.kind == Kind::down) {
      if (t) { later.push_back(e); continue; }  // still down: wait for its up
      touches_.push_back({e.finger, e.position, {}, TouchPhase::began});
      changed.push_back(e.finger);
    } else if (e.kind == Kind::up && t) {
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      t->phase = TouchPhase::ended;
      changed.push_back(e.finger);
    }
  }
  queue_ = std::move(later);
  keys_ = std::move(pendingKeys_);
  pendingKeys_.clear();
  wheel_ = pendingWheel_;
  pendingWheel_ = 0;
  // Without new pointer input the previous value stays.
  if (pendingPointer_) pointer_ = std::exchange(pendingPointer_, std::nullopt);

  // The mouse follows the first finger that went down.
  mouseDown_ = mouseUp_ = false;
  // The mouse finger is released only once its touch is gone, a frame after it ended. Fingers
  // already held are not adopted; only one that begins this frame is.
  if (mouseFinger_ && !find(*mouseFinger_)) mouseFinger_.reset();
  if (!mouseFinger_) {
    for (auto& t : touches_) {
      if (t.phase == TouchPhase::began) { mouseFinger_ = t.fingerId; break; }
    }
  }
  if (mouseFinger_) {
    const Touch* t = find(*mouseFinger_);
    mousePosition_ = t->position;
    mouseDown_ = t->phase == TouchPhase::began;
    mouseUp_ = t->phase == TouchPhase::ended || t->phase == TouchPhase::canceled;
    mouseHeld_ = !mouseUp_;
  } else {
    mouseHeld_ = false;
  }
}

}  // namespace eng
