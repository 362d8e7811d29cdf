// SPDX-License-Identifier: GPL-3.0-or-later
// Touch phases: each finger changes phase at most once per frame, so a tap queued within one
// frame still shows a frame with the finger down, and moves within a frame merge; keys, the
// wheel and the pointer as a frame reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"

namespace eng {
namespace {

// Feeds an Input by hand and checks what it reports after each beginFrame. The table-driven test
// replays a script of Queued events: it queues everything listed for a frame, calls beginFrame
// once, and records finger 0 as text to compare with the expected sequence. The other tests queue
// directly to cover two fingers with the mouse that follows them, key names, and keys, wheel and
// pointer.
struct Queued {
  enum Kind { down, move, up, cancel } kind;
  int finger;
  // Unused for a cancel, which goes through queueCancelAll and takes neither finger nor position.
  Vec2 at;
};

// Both lists need the same length, since the test records one string per frame and compares the
// whole vectors. An empty inner list is still a frame, and gives held-back events a chance to
// show.
struct PhaseCase {
  const char* name;
  std::vector<std::vector<Queued>> frames;  // what is queued before each frame
  std::vector<std::string> finger0;         // finger 0 seen each frame: phase@x,y or "-"
};

// The phase's numeric value indexes kNames, so the names must stay in the enum's order.
// Coordinates are cut to whole numbers, so a fractional difference would not show in a case.
std::string describe(const Input& input, int finger) {
  const Touch* t = input.touchById(finger);
  if (!t) return "-";
  static const char* kNames[] = {"began", "moved", "stationary", "ended", "canceled"};
  return std::string(kNames[static_cast<int>(t->phase)]) + "@" + std::to_string(int(t->position.x)) + "," +
         std::to_string(int(t->position.y));
}

// In twoTapsInOneFrame four events are queued before the first frame but come out one per frame,
// so the finger is only gone in the fifth. In downMoveUpInOneFrame the move to 8,8 never shows:
// the finger begins at 0,0 and ends at 9,9.
const PhaseCase kPhaseCases[] = {
    {"quickTap", {{{Queued::down, 0, {5, 5}}, {Queued::up, 0, {5, 5}}}, {}, {}},
     {"began@5,5", "ended@5,5", "-"}},
    {"pressHoldRelease", {{{Queued::down, 0, {5, 5}}}, {}, {{Queued::up, 0, {5, 5}}}, {}},
     {"began@5,5", "stationary@5,5", "ended@5,5", "-"}},
    {"movesInOneFrameMerge",
     {{{Queued::down, 0, {0, 0}}}, {{Queued::move, 0, {10, 0}}, {Queued::move, 0, {30, 4}}}, {}},
     {"began@0,0", "moved@30,4", "stationary@30,4"}},
    {"downMoveUpInOneFrame",
     {{{Queued::down, 0, {0, 0}}, {Queued::move, 0, {8, 8}}, {Queued::up, 0, {9, 9}}}, {}, {}},
     {"began@0,0", "ended@9,9", "-"}},
    {"twoTapsInOneFrame",
     {{{Queued::down, 0, {1, 1}}, {Queued::up, 0, {1, 1}}, {Queued::down, 0, {2, 2}}, {Queued::up, 0, {2, 2}}},
      {}, {}, {}, {}},
     {"began@1,1", "ended@1,1", "began@2,2", "ended@2,2", "-"}},
    {"cancelWhileHeld", {{{Queued::down, 0, {3, 3}}}, {{Queued::cancel, 0, {}}}, {}},
     {"began@3,3", "canceled@3,3", "-"}},
    {"upWithoutDownIsIgnored", {{{Queued::up, 0, {3, 3}}}, {}}, {"-", "-"}},
};

class TouchPhases : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(TouchPhases, OneChangePerFingerPerFrame) {
  Input input;
  std::vector<std::string> seen;
  for (const auto& frame : GetParam().frames) {
    for (const Queued& q : frame) {
      if (q.kind == Queued::down) input.queueDown(q.finger, q.at);
      if (q.kind == Queued::move) input.queueMove(q.finger, q.at);
      if (q.kind == Queued::up) input.queueUp(q.finger, q.at);
      if (q.kind == Queued::cancel) input.queueCancelAll();
    }
    input.beginFrame();
    seen.push_back(describe(input, 0));
  }
  EXPECT_EQ(seen, GetParam().finger0);
}

INSTANTIATE_TEST_SUITE_P(Sequences, TouchPhases, ::testing::ValuesIn(kPhaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Input, FingersAreIndependentAndTheMouseFollowsTheFirst) {
  Input input;
  input.queueDown(0, {1, 1});
  input.queueUp(0, {1, 1});
  input.queueDown(1, {7, 7});
  input.beginFrame();
  EXPECT_EQ(describe(input, 0), "began@1,1");
  // Finger 0's waiting release does not hold back finger 1, which begins in the same frame.
  EXPECT_EQ(describe(input, 1), "began@7,7");
  EXPECT_TRUE(input.mouseButtonDown());
  EXPECT_EQ(input.mousePosition(), (Vec2{1, 1}));

  input.beginFrame();
  EXPECT_EQ(describe(input, 0), "ended@1,1");
  EXPECT_EQ(describe(input, 1), "stationary@7,7");
  EXPECT_TRUE(input.mouseButtonUp());
  // Finger 1 is still held here, yet the button is up because finger 0 was the one it followed.
  EXPECT_FALSE(input.mouseButton());

  input.queueMove(1, {9, 7});
  input.beginFrame();
  EXPECT_EQ(describe(input, 1), "moved@9,7");
  // From 7,7 to 9,7 gives 2,0. Finger 0, which ended in the frame before, no longer counts as a
  // touch.
  EXPECT_EQ(input.touchById(1)->deltaPosition, (Vec2{2, 0}));
  EXPECT_EQ(input.touchCount(), 1);
  // The mouse only takes a finger that has just gone down.
  EXPECT_FALSE(input.mouseButton());
}

TEST(Input, EveryKeyHasAScriptNameOfItsOwnAndTheDigitsTheirNumbers) {
  std::vector<std::string_view> names;
  // Relies on back being the first key and digit9 the last, with no gaps between; a key added
  // outside that range would go unchecked.
  for (int k = static_cast<int>(InputKey::back); k <= static_cast<int>(InputKey::digit9); ++k) {
    const InputKey key = static_cast<InputKey>(k);
    const std::string_view name = keyName(key);
    EXPECT_FALSE(name.empty()) << k;
    EXPECT_EQ(keyNamed(name), key) << name;
    // Counted before the name is added, so any match is an earlier key with the same name.
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << name;
    names.push_back(name);
    // Negative for keys before digit0, which must have no digit; digit4 gives 4.
    const int digit = k - static_cast<int>(InputKey::digit0);
    if (digit >= 0) EXPECT_EQ(digitOf(key), digit) << name;
    else EXPECT_FALSE(digitOf(key)) << name;
  }
  EXPECT_FALSE(keyNamed("escape"));
}

TEST(Input, KeysAndTheWheelLastOneFrameAndThePointerStaysWhereItWent) {
  Input input;
  input.queueKey(InputKey::digit4);
  input.queueKey(InputKey::digit2);
  input.queueWheel(1);
  input.queueWheel(0.5f);
  input.queuePointer({10, 20});
  input.beginFrame();
  // Keys are reported in the order they were queued, not in enum order.
  EXPECT_EQ(input.keysPressed(), (std::vector<InputKey>{InputKey::digit4, InputKey::digit2}));
  EXPECT_TRUE(input.keyDown(InputKey::digit2));
  EXPECT_EQ(input.wheel(), 1.5f);
  // Nothing was queued since the last frame, so keys and wheel fall back to empty and zero.
  input.beginFrame();
  EXPECT_TRUE(input.keysPressed().empty());
  EXPECT_EQ(input.wheel(), 0);
  EXPECT_EQ(input.pointerPosition(), (Vec2{10, 20}));
}

}  // namespace
}  // namespace eng
