// SPDX-License-Identifier: GPL-3.0-or-later
// Routines in the frame loop: when each kind of wait resumes, nested routines, the time scale,
// and routines stopping with their node (deactivated, destroyed, or by the routine itself).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/component_type.h"
#include "engine/time/routine.h"
#include "tests/engine/core/core_engine.h"

namespace eng {

/// Runs the test's routine from start(); can note its late updates.
class RoutineHost : public Component {
 public:
  // Read once, in start(). The tests fill it in between openHost() and the first frame; a script
  // set after start() has run would not be started. Left empty, the host runs no routine.
  std::function<Routine(RoutineHost*)> script;
  bool noteLateUpdates = false;

  void start() override {
    if (script) startRoutine(script(this));
  }
  void lateUpdate() override {
    if (noteLateUpdates) note("late");
  }
  // Adds one journal entry such as "A1@2": the label, then the frame count at the moment of the
  // call. The tests compare these strings, so both the order of entries and the frame of each are
  // checked.
  void note(const std::string& what) {
    test::journal().push_back(what + "@" + std::to_string(runtime().time.frameCount));
  }
};
PLOMET_COMPONENT(RoutineHost);

namespace {
using Log = std::vector<std::string>;

Routine twoFrames(RoutineHost* h) {
  h->note("A0");
  co_await nextFrame();
  h->note("A1");
  co_await nextFrame();
  h->note("A2");
}

// The wait runs from the moment the routine reaches it, not from zero. Begun at 1/60 s it is over
// at about 0.0567 s: frame 3 (0.05 s) is too early, frame 4 (0.0667 s) resumes it. At half speed
// frames add 1/120 s, so 0.0083 + 0.04 = 0.0483 s is first passed at frame 6.
Routine gameSeconds(RoutineHost* h) {
  h->note("S0");
  co_await waitSeconds(0.04f);
  h->note("S1");
}

// Same length as gameSeconds, so the two differ in their clock alone: with a time scale of 0 this
// one still resumes at frame 4.
Routine realSeconds(RoutineHost* h) {
  h->note("R0");
  co_await waitRealSeconds(0.04f);
  h->note("R1");
}

// E0 and E1 fall in the same frame, on either side of the late update. The second wait begins
// after the end of a frame and must still resume in the very next one.
Routine untilDrawn(RoutineHost* h) {
  h->note("E0");
  co_await endOfFrame();
  h->note("E1");
  co_await nextFrame();
  h->note("E2");
}

Routine innerWaiting(RoutineHost* h) {
  h->note("I0");
  co_await nextFrame();
  h->note("I1");
}
// The outer routine goes on in the frame in which the inner one ends, so I1 and O1 share frame 2.
// A loop that resumed it a frame later would give O1@3.
Routine outerWaiting(RoutineHost* h) {
  h->note("O0");
  co_await innerWaiting(h);
  h->note("O1");
  co_await nextFrame();
  h->note("O2");
}

Routine innerAtOnce(RoutineHost* h) {
  h->note("I");
  // Makes this function a coroutine although it has no wait, so the outer routine gets through
  // both in one frame.
  co_return;
}
Routine outerAtOnce(RoutineHost* h) {
  h->note("O0");
  co_await innerAtOnce(h);
  h->note("O1");
}

// Has no end of its own, so a routine count of 0 can only come from its node stopping it.
Routine everyFrame(RoutineHost* h) {
  for (;;) {
    h->note("T");
    co_await nextFrame();
  }
}

Routine deactivatesItsNode(RoutineHost* h) {
  h->note("D0");
  co_await nextFrame();
  h->node()->setActive(false);
  h->note("D1");  // runs on to its next wait, as the common engines do
  co_await nextFrame();
  h->note("D2");
}

// Notes nothing in frame 2, where it destroys its node; a routine wrongly kept alive would show as
// X1@3.
Routine destroysItsNode(RoutineHost* h) {
  h->note("X0");
  co_await nextFrame();
  h->node()->destroy();
  co_await nextFrame();
  h->note("X1");
}

// One run of a script. The frames go on past the last expected entry in each case, so a resume
// that comes too late or once too often shows up as well.
struct RoutineCase {
  const char* name;
  Routine (*script)(RoutineHost*);
  float timeScale;
  int frames;
  Log expected;
};

const RoutineCase kRoutineCases[] = {
    {"nextFrameWaitsAFrameEachTime", twoFrames, 1, 4, {"A0@1", "A1@2", "A2@3"}},
    // Frames are 1/60 s: started at 1/60 s, 0.04 s have passed at frame 4.
    {"gameSecondsFromWhenItWaits", gameSeconds, 1, 6, {"S0@1", "S1@4"}},
    {"gameSecondsSlowedByTheTimeScale", gameSeconds, 0.5f, 8, {"S0@1", "S1@6"}},
    {"gameSecondsStandStillWhenPaused", gameSeconds, 0, 10, {"S0@1"}},
    {"realSecondsIgnoreTheTimeScale", realSeconds, 0, 6, {"R0@1", "R1@4"}},
    {"nestedRoutineRunsToItsEndFirst", outerWaiting, 1, 4, {"O0@1", "I0@1", "I1@2", "O1@2", "O2@3"}},
    {"nestedRoutineWithoutWaitGoesOnAtOnce", outerAtOnce, 1, 2, {"O0@1", "I@1", "O1@1"}},
    {"routineDeactivatingItsNodeStops", deactivatesItsNode, 1, 4, {"D0@1", "D1@2"}},
    {"routineDestroyingItsNodeStops", destroysItsNode, 1, 4, {"X0@1"}},
};

/// A scene of one node with a routine host on it; null when the scene does not open.
RoutineHost* openHost(test::CoreEngine& engine) {
  engine.scenes["routines"] = R"({"nodes": [{"name": "Host"}]})";
  if (!engine.open("routines")) return nullptr;
  // Added from code, not from the scene's JSON, so the caller gets the host before start() has run
  // and can still set its script.
  return engine.find("Host")->addComponent<RoutineHost>();
}

class Routines : public ::testing::TestWithParam<RoutineCase> {
 protected:
  void SetUp() override {
    // The host belongs to the scene inside the engine; this pointer is borrowed and must not be
    // used once its node is destroyed.
    host = openHost(engine);
    ASSERT_NE(host, nullptr);
  }
  test::CoreEngine engine;
  RoutineHost* host = nullptr;
};

TEST_P(Routines, ResumeWhenTheirWaitIsOver) {
  const RoutineCase& c = GetParam();
  host->script = c.script;
  // Set before the first frame, so that frame 1 is already scaled and the wait is measured at one
  // speed throughout.
  engine.rt().time.timeScale = c.timeScale;
  engine.frames(c.frames);
  EXPECT_EQ(test::journal(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Waits, Routines, ::testing::ValuesIn(kRoutineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks what a loop needs to know to rest between frames: whether a routine wants the next frame,
// and how many real seconds remain until the earliest timer.
TEST_F(Routines, TellTheLoopWhetherTheyWaitForAFrameAndWhenTheirTimeIsUp) {
  struct Case {
    const char* what;
    Routine (*script)(RoutineHost*);
    float timeScale;
    bool frameWaiter;
    // In real seconds: 0.04 game seconds at half speed take 0.04 / 0.5 = 0.08. Infinity means that
    // no timer will come due, as for game seconds while paused.
    double secondsToTimer;
  };
  const double never = std::numeric_limits<double>::infinity();
  for (const Case& c : {Case{"none", nullptr, 1, false, never},
                        Case{"a frame", twoFrames, 1, true, never},
                        Case{"a frame, after the end of one", untilDrawn, 1, true, never},
                        Case{"game seconds", gameSeconds, 1, false, 0.04},
                        Case{"game seconds at half speed", gameSeconds, 0.5f, false, 0.08},
                        Case{"game seconds, paused", gameSeconds, 0, false, never},
                        Case{"real seconds, paused", realSeconds, 0, false, 0.04}}) {
    // A new engine for each case, hiding the fixture's, so that routines left waiting by one case
    // do not count in the next.
    test::CoreEngine engine;
    RoutineHost* routines = openHost(engine);
    ASSERT_NE(routines, nullptr);
    routines->script = c.script;
    engine.rt().time.timeScale = c.timeScale;
    // One frame starts the routine and leaves it at its first wait, with the whole time still to
    // go. untilDrawn has by then passed the end of the frame and waits for the next one.
    engine.frames(1);
    const GameTime& time = engine.rt().time;
    EXPECT_EQ(engine.rt().routines.hasFrameWaiters(), c.frameWaiter) << c.what;
    const double toTimer = engine.rt().routines.secondsToNextTimer(time.time, time.realTime, time.timeScale);
    // Infinity needs a check of its own: the difference of two infinities is not a number, so
    // EXPECT_NEAR would fail even when both agree.
    if (std::isinf(c.secondsToTimer)) EXPECT_TRUE(std::isinf(toTimer)) << c.what;
    else EXPECT_NEAR(toTimer, c.secondsToTimer, 1e-6) << c.what;
  }
}

TEST_F(Routines, EndOfFrameResumesAfterLateUpdate) {
  host->script = untilDrawn;
  host->noteLateUpdates = true;
  engine.frames(3);
  // E2@2 stands before late@2: a next-frame wait resumes ahead of the late updates, an
  // end-of-frame wait after them.
  EXPECT_EQ(test::journal(), (Log{"E0@1", "late@1", "E1@1", "E2@2", "late@2", "late@3"}));
}

TEST_F(Routines, StopWhenTheNodeIsDeactivatedAndDoNotComeBack) {
  host->script = everyFrame;
  engine.frames(2);
  engine.find("Host")->setActive(false);
  engine.frames(2);
  EXPECT_EQ(engine.rt().routines.count(), 0);
  engine.rt().scenes.active()->findPath("Host")->setActive(true);
  // Two more frames with the node active again must add nothing: neither is the old routine
  // resumed nor does start() run a second time.
  engine.frames(2);
  EXPECT_EQ(test::journal(), (Log{"T@1", "T@2"}));
}

TEST_F(Routines, StopWhenTheNodeIsDestroyed) {
  host->script = everyFrame;
  engine.frames(2);
  engine.find("Host")->destroy();
  engine.frames(3);
  EXPECT_EQ(engine.find("Host"), nullptr);
  EXPECT_EQ(engine.rt().routines.count(), 0);
  Log seen = test::journal();
  EXPECT_LE(seen.size(), 3u);  // at most the frame in which the destroy was pending
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 2), (Log{"T@1", "T@2"}));
}

}  // namespace
}  // namespace eng
