// SPDX-License-Identifier: GPL-3.0-or-later
// Push buttons: which touch calls which handler with which argument, and how the animated
// ones swell, shrink and come back to rest.

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "tests/widgets/widget_scene.h"
#include "widgets/swell_button.h"
#include "widgets/long_press_button.h"

namespace ui_test {
namespace {

// Runs the button widgets through simulated touches in a small UI scene and checks two things: the
// messages that reach a shared receiver, and the button's local x or y scale at chosen moments.
// Each scene element gets its components as JSON. The helper here fills in the type and the
// receiver as target, then lays the caller's fields over them, so a field with the same key wins.
// A test opens the scene, touches an element by path, lets time or frames pass, and then reads the
// receiver's calls and the node's scale. Opening has to come first, since paths are looked up in
// the opened scene.
json wired(const std::string& type, json fields = json::object()) {
  json c = {{"type", type}, {"target", kReceiver}};
  c.update(fields);
  return c;
}

float scaleX(UiScene& s, const std::string& path) { return s.node(path)->localScale().x; }

// --- SwellButton ---

class PushButtonCustomTest : public ::testing::Test {
 protected:
  // The caller's fields are merged last, so a test can replace the Push and End names as well as
  // add settings. A failed ASSERT here leaves this helper but not the calling test, which then
  // goes on without its scene.
  void open(json fields) {
    json f = {{"pushMethod", "Push"}, {"endMethod", "End"}};
    f.update(fields);
    ASSERT_TRUE(s.open({element("Button", {0, 0}, {wired("SwellButton", f)})}));
  }
  UiScene s;
  const std::string button = "Canvas/Button";
};

// With an effect time of 0.2 s, the waits of 0.1 s and 0.2 s carry the growth past its end.
// EXPECT_FLOAT_EQ then needs the size to land on 1.3 itself, not just come close. End belongs to
// the finish of the shrinking, not to the lift.
TEST_F(PushButtonCustomTest, SwellsWhileHeldAndSendsEndOnceBackAtRest) {
  open({{"pushSize", 1.3}, {"pushEffectTime", 0.2}});
  s.press(button);
  EXPECT_EQ(s.receiver().names(), std::vector<std::string>{"Push"});
  float early = scaleX(s, button);
  EXPECT_GT(early, 1.0f);
  EXPECT_LT(early, 1.3f);
  s.seconds(0.1f);
  EXPECT_GT(scaleX(s, button), early);  // eases out towards the pressed size
  s.seconds(0.2f);
  EXPECT_FLOAT_EQ(scaleX(s, button), 1.3f);
  EXPECT_EQ(s.receiver().count("End"), 0);  // held: no end yet

  s.release(button);
  float shrinking = scaleX(s, button);
  EXPECT_LT(shrinking, 1.3f);
  EXPECT_GT(shrinking, 1.0f);
  EXPECT_EQ(s.receiver().count("End"), 0);
  s.seconds(0.3f);
  EXPECT_FLOAT_EQ(scaleX(s, button), 1.0f);
  EXPECT_EQ(s.receiver().names(), (std::vector<std::string>{"Push", "End"}));
}

// Reads the defaults from the component and then from the visible size. The 0.3 s hold has to
// outlast kDefaultEffectSeconds; with a longer default the last check would catch the button still
// growing.
TEST_F(PushButtonCustomTest, DefaultsApplyWithoutSizeOrTime) {
  open(json::object());
  auto* b = s.component<SwellButton>(button);
  EXPECT_FLOAT_EQ(b->pressedScale.x, SwellButton::kDefaultPressedScale);
  EXPECT_FLOAT_EQ(b->effectSeconds, SwellButton::kDefaultEffectSeconds);
  s.press(button);
  s.seconds(0.3f);
  EXPECT_FLOAT_EQ(scaleX(s, button), SwellButton::kDefaultPressedScale);
}

// The handlers are called directly so that no frame passes between down and up. Both messages are
// still due, and a single frame has to bring the button from pressed to idle.
TEST_F(PushButtonCustomTest, PressAndReleaseBeforeTheNextFrameEndsAtRestOnThatFrame) {
  open(json::object());
  auto* b = s.component<SwellButton>(button);
  eng::PointerEvent e;
  e.hit = s.node(button);  // lifted where it was pressed
  b->onPointerDown(e);
  b->onPointerUp(e);
  s.frames(1);
  EXPECT_FLOAT_EQ(scaleX(s, button), 1.0f);
  EXPECT_EQ(b->status, SwellButton::kIdle);
  EXPECT_EQ(s.receiver().names(), (std::vector<std::string>{"Push", "End"}));
}

// The effect time is stretched to 0.5 s so that the second touch falls well inside the shrinking.
// That touch must neither send Push nor disturb the End still owed to the first one.
TEST_F(PushButtonCustomTest, TouchWhileShrinkingIsIgnored) {
  open({{"pushEffectTime", 0.5}});
  s.press(button);
  s.seconds(0.6f);
  s.release(button);
  s.press(button);  // still shrinking
  s.release(button);
  EXPECT_EQ(s.receiver().count("Push"), 1);
  s.seconds(0.6f);
  EXPECT_EQ(s.receiver().count("End"), 1);
  s.tap(button);  // at rest again: works
  EXPECT_EQ(s.receiver().count("Push"), 2);
}

// The first wait lets the button come to rest, so the second tap is refused because of onceOnly
// and not because the button is still shrinking.
TEST_F(PushButtonCustomTest, OnlyPushWorksOnce) {
  open({{"onceOnly", true}});
  s.tap(button);
  s.seconds(0.5f);
  s.tap(button);
  s.seconds(0.5f);
  EXPECT_EQ(s.receiver().names(), (std::vector<std::string>{"Push", "End"}));
}

// A child who slides off a button before lifting takes the press back; the touch sound of the
// press stays, the button's action does not come.
struct LiftCase {
  const char* name;
  std::vector<eng::Vec2> slides;  // where the finger moves to, from the button's middle
  // An offset from the button's middle, like the slides.
  eng::Vec2 liftAt;
  bool ends;
};

class SwellButtonLift : public ::testing::TestWithParam<LiftCase> {};

// Push goes out at the press in each case, while End depends on where the finger lifts. The button
// is once-only so that the final tap can show whether the first press used it up.
TEST_P(SwellButtonLift, EndsOnlyWhenLiftedOverTheButton) {
  const LiftCase& c = GetParam();
  UiScene s;
  json button = element("Button", {0, 0}, {wired("SwellButton", {{"pushMethod", "Push"}, {"endMethod", "End"},
                                                                 {"onceOnly", true}})});
  // The picture is 60 wide around {50, 50}, so it covers 20 to 80 on both axes and takes in the
  // point {50, 50} where one case lifts. It has no button component of its own, so a lift over it
  // must count for its parent.
  button["children"] = {element("Picture", {50, 50}, json::array())};
  button["children"][0]["size"] = {60, 60};
  // The other button reports End to the same receiver, so a lift over it that wrongly triggered it
  // would show in the count.
  ASSERT_TRUE(s.open({button, element("Other", {0, 400}, {wired("SwellButton", {{"endMethod", "End"}})})}));
  s.press("Canvas/Button");
  for (eng::Vec2 to : c.slides) s.move(s.screenPoint("Canvas/Button", to));
  s.up(s.screenPoint("Canvas/Button", c.liftAt));
  s.seconds(0.5f);
  EXPECT_EQ(s.receiver().count("Push"), 1);
  EXPECT_EQ(s.receiver().count("End"), c.ends ? 1 : 0);
  // The size returns to rest whether or not the press was taken back.
  EXPECT_FLOAT_EQ(s.node("Canvas/Button")->localScale().x, 1.0f);
  // A press taken back leaves a once-only button as it was: the next tap still works, once.
  s.tap("Canvas/Button");
  s.seconds(0.5f);
  // One End in both kinds of case: if the lift counted, this tap adds nothing; if the press was
  // taken back, this tap brings the first End.
  EXPECT_EQ(s.receiver().count("End"), 1);
}

// The place of the lift decides, not the path to it: SlidOffAndBackOn goes out to 400 and back to
// 0, and still ends. The lambda uses each case's name as the test name, so names must be unique
// and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Release, SwellButtonLift,
    ::testing::Values(LiftCase{"WhereItWasPressed", {}, {0, 0}, true},
                      LiftCase{"NearItsEdge", {{80, -80}}, {90, -90}, true},
                      LiftCase{"OverItsPicture", {}, {50, 50}, true},
                      LiftCase{"OffTheButton", {{400, 0}}, {400, 0}, false},
                      LiftCase{"OnAnotherButton", {{0, 400}}, {0, 400}, false},
                      LiftCase{"SlidOffAndBackOn", {{400, 0}, {0, 0}}, {0, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A hidden button gets no release, so it has to drop the pressed state by itself. The second Push
// proves that it did, since a button still thinking itself pressed could look right at scale 1.
TEST_F(PushButtonCustomTest, HiddenWhilePressedComesBackAtRest) {
  open(json::object());
  s.press(button);
  s.frames(2);
  s.node(button)->setActive(false);
  s.up(s.screenPoint(button));  // the release goes nowhere
  s.node(button)->setActive(true);
  s.frames(1);
  EXPECT_FLOAT_EQ(scaleX(s, button), 1.0f);
  s.press(button);
  EXPECT_EQ(s.receiver().count("Push"), 2);
}

// --- LongPressButton ---

class PushButtonLongPushTest : public PushButtonCustomTest {
 protected:
  // Hides the base fixture's open(json), so tests of this fixture get the 0.5 s hold unless they
  // name the base class.
  void open() {
    ASSERT_TRUE(s.open({element("Button", {0, 0},
                                {wired("LongPressButton", {{"pushMethod", "Push"}, {"endMethod", "End"},
                                                              {"longPressSeconds", 0.5}})})}));
  }
};

// The two waits of 0.3 s lie on either side of the 0.5 s hold: no End at 0.3, one End by 0.6. The
// button is back at rest by then with the finger still down, and the later release must not send a
// second End.
TEST_F(PushButtonLongPushTest, HoldingSendsEndOnceAndRestsWhileStillHeld) {
  open();
  s.press(button);
  s.seconds(0.3f);
  EXPECT_GT(scaleX(s, button), 1.0f);
  EXPECT_EQ(s.receiver().count("End"), 0);
  s.seconds(0.3f);
  EXPECT_EQ(s.receiver().count("End"), 1);
  EXPECT_FLOAT_EQ(scaleX(s, button), 1.0f);
  s.seconds(0.5f);
  s.release(button);
  s.seconds(0.5f);
  EXPECT_EQ(s.receiver().names(), (std::vector<std::string>{"Push", "End"}));
  EXPECT_FLOAT_EQ(scaleX(s, button), 1.0f);
}

// The wait is shorter than the 0.5 s hold, so the idle status matters here: it shows that the
// press is over and not merely unfinished.
TEST_F(PushButtonLongPushTest, ShortPressSendsNoEnd) {
  open();
  s.tap(button);
  s.seconds(0.3f);
  EXPECT_EQ(s.receiver().names(), std::vector<std::string>{"Push"});
  EXPECT_FLOAT_EQ(scaleX(s, button), 1.0f);
  EXPECT_EQ(s.component<LongPressButton>(button)->status, SwellButton::kIdle);
}

// --- PushButton: clicks ---

struct ClickCase {
  const char* name;
  // Used as an offset from A, which matches the canvas position because A sits at {0, 0}. Moving A
  // would move these points too.
  eng::Vec2 releaseAt;  // canvas position where the finger lifts
  int pushes;
};

class PushButtonClick : public ::testing::TestWithParam<ClickCase> {};

// A and B both send Push to the same receiver, so a count of 0 means that neither the pressed
// button nor the one under the lift took it as a click.
TEST_P(PushButtonClick, OnlyDownAndUpOnTheSameElementClick) {
  UiScene s;
  ASSERT_TRUE(s.open({element("A", {0, 0}, {wired("PushButton", {{"pushMethod", "Push"}})}),
                      element("B", {0, 400}, {wired("PushButton", {{"pushMethod", "Push"}, {"args", "b"}})})}));
  s.press("Canvas/A");
  s.move(s.screenPoint("Canvas/A", GetParam().releaseAt));
  s.up(s.screenPoint("Canvas/A", GetParam().releaseAt));
  EXPECT_EQ(s.receiver().count("Push"), GetParam().pushes);
}

INSTANTIATE_TEST_SUITE_P(Release, PushButtonClick,
                         ::testing::Values(ClickCase{"SameElement", {30, 30}, 1},
                                           ClickCase{"OtherButton", {0, 400}, 0},
                                           ClickCase{"EmptyCanvas", {0, -400}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the text argument, for every kind of button ---

struct ArgsCase {
  const char* name;
  const char* type;
  // The scene field that holds the handler name, which differs between the kinds of button.
  const char* methodField;
  // True where Push needs the whole tap; false where the press alone must already have sent it.
  bool byClick;  // else by down
};

class ButtonArgs : public ::testing::TestWithParam<std::tuple<ArgsCase, std::string>> {};

// Without a text the args field is left out of the scene altogether, and the handler must still be
// called.
TEST_P(ButtonArgs, PassTheTextOnlyWhenThereIsOne) {
  const auto& [kind, args] = GetParam();
  UiScene s;
  json fields = {{kind.methodField, "Push"}};
  if (!args.empty()) fields["args"] = args;
  ASSERT_TRUE(s.open({element("Button", {0, 0}, {wired(kind.type, fields)})}));
  if (kind.byClick) s.tap("Canvas/Button");
  else s.press("Canvas/Button");
  // Has to stop the test on failure, because the next line reads the first call.
  ASSERT_EQ(s.receiver().count("Push"), 1);
  EXPECT_EQ(s.receiver().calls[0].text, args);
}

// Seven kinds times two texts make 14 tests, named like DownOnlyArgs and DownOnlyNoArgs.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ButtonArgs,
    ::testing::Combine(::testing::Values(ArgsCase{"PushButton", "PushButton", "pushMethod", true},
                                         ArgsCase{"DownOnly", "TouchDownButton", "downMethod", false},
                                         ArgsCase{"CustomTouch", "HoldButton", "pushOnMethod", false},
                                         ArgsCase{"Custom", "SwellButton", "pushMethod", false},
                                         ArgsCase{"LongPush", "LongPressButton", "pushMethod", false},
                                         ArgsCase{"CustomList", "ListItemButton", "pushMethod", true},
                                         ArgsCase{"UpDown", "SquashButton", "pushMethod", false}),
                       ::testing::Values(std::string("1"), std::string())),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param).empty() ? "NoArgs" : "Args");
    });

// NoTarget is written out by hand because wired would give it a target.
TEST(PushButtonDownOnly, WithoutTargetOrNameSendsNothing) {
  UiScene s;
  ASSERT_TRUE(s.open({element("NoTarget", {0, 0}, {{{"type", "TouchDownButton"}, {"downMethod", "Push"}}}),
                      element("NoName", {0, 400}, {wired("TouchDownButton")})}));
  s.tap("Canvas/NoTarget");
  s.tap("Canvas/NoName");
  EXPECT_TRUE(s.receiver().calls.empty());
}

// This kind has no gradual return: the size is back at 1 right after the release, with no wait in
// between.
TEST(PushButtonCustomTouch, HoldsThePressedSizeBetweenOnAndOff) {
  UiScene s;
  ASSERT_TRUE(s.open({element("Button", {0, 0},
                              {wired("HoldButton",
                                     {{"pushOnMethod", "On"}, {"pushOffMethod", "Off"}, {"pushSize", 1.4}})})}));
  s.press("Canvas/Button");
  s.frames(5);
  EXPECT_FLOAT_EQ(scaleX(s, "Canvas/Button"), 1.4f);
  EXPECT_EQ(s.receiver().names(), std::vector<std::string>{"On"});
  s.release("Canvas/Button");
  EXPECT_FLOAT_EQ(scaleX(s, "Canvas/Button"), 1.0f);
  EXPECT_EQ(s.receiver().names(), (std::vector<std::string>{"On", "Off"}));
}

// --- ListItemButton ---

struct ListCase {
  const char* name;
  bool ignoresClicksWhilePulsing;
  int pushes;  // after a second click in the middle of the pulse
};

class PushButtonCustomListPulse : public ::testing::TestWithParam<ListCase> {};

// The second tap comes about 0.1 s into a 0.4 s pulse. The closing 0.6 s is long enough even for a
// pulse started afresh, and End comes once either way: a restarted pulse does not also send the
// End of the one it replaced.
TEST_P(PushButtonCustomListPulse, PulsesOnceAndEndsAtRest) {
  UiScene s;
  ASSERT_TRUE(s.open({element("Item", {0, 0},
                              {wired("ListItemButton", {{"pushMethod", "Push"}, {"endMethod", "End"},
                                                              {"pushSize", 1.5}, {"pushEffectTime", 0.4},
                                                              {"ignoreClicksWhilePulsing", GetParam().ignoresClicksWhilePulsing}})})}));
  s.tap("Canvas/Item");
  s.seconds(0.1f);
  EXPECT_GT(scaleX(s, "Canvas/Item"), 1.0f);
  s.tap("Canvas/Item");
  EXPECT_EQ(s.receiver().count("Push"), GetParam().pushes);
  s.seconds(0.6f);
  EXPECT_FLOAT_EQ(scaleX(s, "Canvas/Item"), 1.0f);
  EXPECT_EQ(s.receiver().count("End"), 1);
}

INSTANTIATE_TEST_SUITE_P(SecondClick, PushButtonCustomListPulse,
                         ::testing::Values(ListCase{"Restarts", false, 2}, ListCase{"IgnoredWhenOnlyPush", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The finger stays down throughout, so stretch and return both run from the press. Pushing
// multiplies the node's own height of 0.5, and the exact comparison at the end catches a return to
// 1 or any drift left by the animation.
TEST(SquashButton, StretchesOnlyTheHeightAndReturnsToItsOwnScale) {
  UiScene s;
  json button = element("Bar", {0, 0}, {wired("SquashButton", {{"pushMethod", "Push"}, {"pushSize", 2.0},
                                                                   {"pushEffectTime", 0.4}})});
  button["scale"] = {1, 0.5, 1};
  ASSERT_TRUE(s.open({button}));
  s.press("Canvas/Bar");
  s.seconds(0.2f);
  eng::Vec3 mid = s.node("Canvas/Bar")->localScale();
  EXPECT_FLOAT_EQ(mid.x, 1.0f);
  EXPECT_GT(mid.y, 0.9f);  // towards 0.5 · 2 = 1, the peak half way through
  s.seconds(0.4f);
  EXPECT_EQ(s.node("Canvas/Bar")->localScale(), (eng::Vec3{1, 0.5f, 1}));
  EXPECT_EQ(s.receiver().count("Push"), 1);
}

}  // namespace
}  // namespace ui_test
