// SPDX-License-Identifier: GPL-3.0-or-later
// The first-time guidance in a small headless game scene built on the game's balloon and finger
// templates: the flow of the two balloons through the screens and buttons, the device-wide end
// after the Shutter, and the finger strokes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/prefs.h"
#include "engine/prefs/preference_store.h"
#include "game/guidance_balloons.h"
#include "tests/app/headless_game.h"

namespace {

// Plays scripted sequences of waits and button presses against a GuidanceBalloons component and
// compares the balloon in view after each step. The fixture takes the scene controller's part: it
// calls Init, passes on the buttons and switches the two panels, since nothing else in this small
// scene does. Time advances only by running fixed frames, so the checks can sit close to the
// moment a balloon comes or goes. The stored end flag outlives a scene switch, which is why tests
// that need a clean start wipe the preferences first.
constexpr float kFrame = 1.0f / 60.0f;
// The two show times differ, so a second balloon that ran for the first one's time would be
// noticed. With two strokes per balloon, a stroke lasts 1.5 s on the first and 2 s on the second.
constexpr float kWait = 2, kShow1 = 3, kShow2 = 4, kStrokes = 2;
const eng::Vec2 kStrokeFrom{100, -300}, kStrokeTo{300, -500};

// Rounds rather than truncates, so a quotient just below a whole number loses no frame: 1.9 s
// gives 114.
int framesFor(float seconds) { return static_cast<int>(std::lround(seconds / kFrame)); }

// The flight and camera panels stand for the game's two screens; the scene controller shows
// one of them at a time.
nlohmann::json guidanceScene() {
  // The order of the children matters, as the code below reaches them by index. The x curve has
  // slope 1 at both keys and is a straight line; the y keys give no slopes and ease in and out.
  nlohmann::json scene = nlohmann::json::parse(R"({"nodes": [{"name": "Canvas",
    "size": [750, 1334], "children": [
    {"name": "flight", "children": [
      {"template": "game/balloon1", "pos": [0, -400]},
      {"template": "game/finger", "name": "finger1"}]},
    {"name": "camera", "active": false, "children": [
      {"template": "game/balloon2", "pos": [0, -400]},
      {"template": "game/finger", "name": "finger2"}]},
    {"name": "Guidance", "components": [{"type": "GuidanceBalloons",
      "balloon1": "Canvas/flight/balloon1", "balloon2": "Canvas/camera/balloon2",
      "finger1": "Canvas/flight/finger1", "finger2": "Canvas/camera/finger2",
      "fingerMoveX": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]},
      "fingerMoveY": {"keys": [[0, 0], [1, 1]]}}]}]}]})");
  nlohmann::json& canvas = scene["nodes"][0]["children"];
  // The stroke's two ends come from the places of the two fingers: finger1 stands at its start and
  // finger2 at its end. Once Init has run, both fingers are expected at the start.
  canvas[0]["children"][1]["pos"] = {kStrokeFrom.x, kStrokeFrom.y};
  canvas[1]["children"][1]["pos"] = {kStrokeTo.x, kStrokeTo.y};
  nlohmann::json& fields = canvas[2]["components"][0];
  fields["waitTimeToDisplay"] = kWait;
  fields["displayTimeBalloon1"] = kShow1;
  fields["displayTimeBalloon2"] = kShow2;
  fields["strokesPerBalloon"] = kStrokes;
  return scene;
}

// Everything but wait acts at once and runs no frame, so the step's check sees the immediate
// effect.
enum class Op { wait, camera, backToFlight, hidingButton, Shutter };

struct Step {
  Op op;
  float seconds;  // for wait
  int seen;       // balloon the player sees afterwards: 0 none, 1 or 2
};

// storedKey is the finished flag expected after the last step; 0 also stands for a key that was
// never written.
struct Flow {
  const char* name;
  std::vector<Step> steps;
  int storedKey;
};

class Guidance : public ::testing::Test {
 protected:
  void SetUp() override {
    game.scenes["guidance"] = guidanceScene();
    ASSERT_TRUE(game.open("guidance"));
    game.frames(1);
  }

  eng::Node* find(const char* path) { return game.rt().scenes.active()->findPath(path); }
  // Looked up afresh on each call, because switchTo replaces the scene and a pointer kept from the
  // old one would be stale.
  GuidanceBalloons* guidance() { return find("Canvas/Guidance")->getComponent<GuidanceBalloons>(); }

  /// What the scene controller does at start.
  GuidanceBalloons* start(bool ignoreFlag = false) {
    GuidanceBalloons* g = guidance();
    // Set ahead of Init, so the flag is already in place when the guidance starts.
    g->showEvenIfFinished = ignoreFlag;
    g->Init(750);
    return g;
  }
  void showScreen(bool flight) {
    find("Canvas/flight")->setActive(flight);
    find("Canvas/camera")->setActive(!flight);
  }
  /// The scene controller's buttons, as far as they concern the guidance.
  void apply(Op op) {
    // The guidance hears of a screen change before the panels switch. On the way to the camera
    // nothing hides the first balloon explicitly, while the way back calls hideIfShown first.
    GuidanceBalloons* g = guidance();
    switch (op) {
      case Op::wait: break;
      case Op::camera: g->toCameraScreen(); showScreen(false); break;
      case Op::backToFlight: g->hideIfShown(); g->toFlightScreen(); showScreen(true); break;
      case Op::hidingButton: g->hideIfShown(); break;
      case Op::Shutter: g->endGuidance(true); break;
    }
  }
  // activeInHierarchy also takes in the parent panel, so a balloon that is switched on under a
  // hidden screen counts as not seen.
  int seenBalloon() {
    bool one = find("Canvas/flight/balloon1")->activeInHierarchy();
    bool two = find("Canvas/camera/balloon2")->activeInHierarchy();
    EXPECT_FALSE(one && two) << "only the current screen's balloon can be seen";
    return one ? 1 : two ? 2 : 0;
  }
  void waitUntilShown() {
    // Runs single frames to stop right at the first one with shown set, since the finger test
    // counts its frames from there; it gives up after 60 s.
    for (int i = 0; i < framesFor(60) && !guidance()->shown; ++i) game.frames(1);
    ASSERT_TRUE(guidance()->shown);
  }
  void play(const Flow& flow) {
    float clock = 0;
    for (const Step& s : flow.steps) {
      if (s.op == Op::wait) {
        game.frames(framesFor(s.seconds));
        clock += s.seconds;
      } else {
        apply(s.op);
      }
      EXPECT_EQ(seenBalloon(), s.seen) << flow.name << ", at " << clock << " s, step op "
                                       << static_cast<int>(s.op);
    }
    EXPECT_EQ(Prefs::getInt(GuidanceBalloons::kKeyFinished, 0), flow.storedKey) << flow.name;
  }

  game::test::HeadlessGame game;
};

TEST_F(Guidance, BalloonsFollowTheScreensAndButtons) {
  using enum Op;
  // Waits end a margin before or after the moment a balloon is due to come or go.
  const float d = 0.1f, showing = kWait + 0.5f;
  // The first flow in numbers: at 1.9 s nothing, at 2.1 s the first balloon, still there at 4.9 s
  // and gone at 5.1 s (2 + 3 = 5). The second then stays for 4 s counted from the camera screen,
  // not from the start of the scene.
  const Flow flows[] = {
      {"first balloon after its wait, second on the camera screen, each for its own time",
       {{wait, kWait - d, 0}, {wait, 2 * d, 1}, {wait, kShow1 - 2 * d, 1}, {wait, 2 * d, 0},
        {wait, 10, 0}, {camera, 0, 2}, {wait, kShow2 - d, 2}, {wait, 2 * d, 0},
        {backToFlight, 0, 0}, {camera, 0, 0}, {wait, 10, 0}},
       0},
      {"the camera screen during the first balloon lets the second take over with its time",
       {{wait, showing, 1}, {camera, 0, 2}, {wait, kShow2 - d, 2}, {wait, 2 * d, 0}},
       0},
      {"the camera screen before the first balloon: the countdown goes on to the second",
       {{wait, kWait / 2, 0}, {camera, 0, 0}, {wait, kWait / 2 - d, 0}, {wait, 2 * d, 2},
        {backToFlight, 0, 0}, {camera, 0, 0}, {wait, 10, 0}},
       0},
      {"a hiding button during the first balloon ends it; the camera screen brings the second",
       {{wait, showing, 1}, {hidingButton, 0, 0}, {wait, kShow1, 0}, {wait, 10, 0},
        {camera, 0, 2}},
       0},
      {"back to the flight screen during the first balloon hides it for good but not the second",
       {{wait, showing, 1}, {backToFlight, 0, 0}, {wait, kShow1, 0}, {wait, 10, 0},
        {camera, 0, 2}},
       0},
      {"a hiding button during the second balloon ends the guidance for the scene only",
       {{wait, showing, 1}, {camera, 0, 2}, {hidingButton, 0, 0}, {backToFlight, 0, 0},
        {wait, 10, 0}, {camera, 0, 0}, {wait, 10, 0}},
       0},
      {"the shutter ends the guidance for good",
       {{wait, showing, 1}, {camera, 0, 2}, {Shutter, 0, 0}, {backToFlight, 0, 0}, {camera, 0, 0},
        {wait, 10, 0}},
       1},
      {"the shutter before any balloon ends it too",
       {{wait, kWait / 4, 0}, {camera, 0, 0}, {Shutter, 0, 0}, {wait, 10, 0}},
       1},
  };
  for (const Flow& flow : flows) {
    SCOPED_TRACE(flow.name);
    // Wiped for each flow, as the shutter flows store 1. The last flow expects no balloon and a 1,
    // so with the flag left by the flow before it, it would pass without testing anything.
    game.rt().preferences->deleteAll();
    game.switchTo("guidance");
    start();
    play(flow);
  }
}

TEST_F(Guidance, ShutterIsRememberedAcrossRestarts) {
  start();
  waitUntilShown();
  apply(Op::camera);
  apply(Op::Shutter);
  EXPECT_FALSE(game.rt().preferences->hasUnsavedChanges()) << "the end must be saved at once";
  // A second store opened on the same file reads what is on disk, not the values the running game
  // holds in memory.
  eng::PreferenceStore reread(game.rt().preferences->file());
  EXPECT_EQ(reread.getInt(GuidanceBalloons::kKeyFinished, 0), 1);

  // The preferences are deliberately not wiped here: the new scene has to find the stored end.
  game.switchTo("guidance");
  start();
  play({"a fresh scene after the shutter shows nothing",
        {{Op::wait, 30, 0}, {Op::camera, 0, 0}, {Op::wait, 30, 0}},
        1});
}

TEST_F(Guidance, StoredEndAndIgnoreFlag) {
  struct Case {
    int stored;  // -1: the key is absent
    bool ignore;
    bool shows;
  };
  // A stored 2 ends the guidance just as 1 does, and the ignore flag wins over a stored end.
  const Case cases[] = {{-1, false, true}, {0, false, true}, {1, false, false},
                        {2, false, false}, {1, true, true},  {-1, true, true}};
  for (const Case& c : cases) {
    game.rt().preferences->deleteAll();
    if (c.stored >= 0) Prefs::setInt(GuidanceBalloons::kKeyFinished, c.stored);
    game.switchTo("guidance");
    GuidanceBalloons* g = start(c.ignore);
    // 2.2 s lies past the 2 s wait and well inside the first balloon's 3 s.
    game.frames(framesFor(kWait + 0.2f));
    EXPECT_EQ(seenBalloon(), c.shows ? 1 : 0) << "stored " << c.stored << " ignore " << c.ignore;
    EXPECT_EQ(g->over, !c.shows);
  }
}

TEST_F(Guidance, FingersStrokeAlongTheCurves) {
  // x follows a straight line, y an ease in and out (3t² − 2t³), each stroke over again.
  struct Moment {
    float strokes;  // time into the balloon, in strokes
    float xShare, yShare;
  };
  const Moment first[] = {{1.0f / 3, 0.333333f, 0.259259f},
                          {0.5f, 0.5f, 0.5f},
                          {2.0f / 3, 0.666667f, 0.740741f},
                          {4.0f / 3, 0.333333f, 0.259259f}};
  // At a quarter of a stroke y is 3 x 0.0625 - 2 x 0.015625 = 0.15625. At 1.5 strokes the finger
  // is halfway through its second pass.
  const Moment second[] = {{0.25f, 0.25f, 0.15625f}, {1.5f, 0.5f, 0.5f}};

  GuidanceBalloons* g = start();
  for (const char* finger : {"Canvas/flight/finger1", "Canvas/camera/finger2"}) {
    EXPECT_EQ(find(finger)->anchoredPosition(), kStrokeFrom) << finger << " waits at the start";
  }
  // framesShown carries over from call to call and only the difference is run, so the moments must
  // be in rising order. On the first balloon a third of a stroke is 0.5 s, hence target 31, with
  // the finger near (166.7, -351.9).
  auto check = [&](const char* finger, float stroke, const Moment& m, int& framesShown) {
    // Each shown frame places the finger before counting down, so frame k shows k − 1 frames in.
    int target = framesFor(m.strokes * stroke) + 1;
    game.frames(target - framesShown);
    framesShown = target;
    eng::Vec2 at = find(finger)->anchoredPosition();
    EXPECT_NEAR(at.x, kStrokeFrom.x + m.xShare * (kStrokeTo.x - kStrokeFrom.x), 0.5f)
        << finger << " at " << m.strokes << " strokes";
    EXPECT_NEAR(at.y, kStrokeFrom.y + m.yShare * (kStrokeTo.y - kStrokeFrom.y), 0.5f)
        << finger << " at " << m.strokes << " strokes";
  };
  waitUntilShown();
  int shown = 0;
  for (const Moment& m : first) check("Canvas/flight/finger1", kShow1 / kStrokes, m, shown);

  // The last check stands at frame 121 of 180, so another 180 frames surely outlast the balloon;
  // the second then starts with its full time.
  game.frames(framesFor(kShow1));
  ASSERT_FALSE(g->shown);
  apply(Op::camera);
  shown = 0;
  for (const Moment& m : second) check("Canvas/camera/finger2", kShow2 / kStrokes, m, shown);
}

TEST_F(Guidance, BalloonWithoutTimeLeavesTheFingerAtItsStart) {
  GuidanceBalloons* g = guidance();
  // Changed before start, so Init already runs with the zero time.
  g->displayTimeBalloon1 = 0;
  start();
  waitUntilShown();
  game.frames(1);
  eng::Vec2 at = find("Canvas/flight/finger1")->anchoredPosition();
  // With no show time a stroke would last 0 s and a share of it would be undefined. The exact
  // comparison also fails on NaN, which equals nothing.
  EXPECT_EQ(at, kStrokeFrom);
  EXPECT_FALSE(g->shown) << "a balloon without time is gone after one frame";
}

}  // namespace
