// SPDX-License-Identifier: GPL-3.0-or-later
// Inputters: which handler names a touch calls, and the position each variant sends.

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "tests/widgets/widget_scene.h"
#include "widgets/touch_relay.h"

namespace ui_test {
namespace {

/// Touches the element's centre, drags 60 pixels right in two steps and lifts there.
std::vector<eng::Vec2> dragAcross(UiScene& s, const std::string& path) {
  // Positions are in screen pixels. The lift repeats the last move's point, so a relay that sends
  // all of these touches makes four calls, with the third and fourth at the same place. The points
  // are returned for tests to compare with what arrived.
  eng::Vec2 a = s.screenPoint(path);
  std::vector<eng::Vec2> points{a, {a.x + 30, a.y}, {a.x + 60, a.y}};
  s.down(points[0]);
  s.move(points[1]);
  s.move(points[2]);
  s.up(points[2]);
  return points;
}

struct NameCase {
  const char* name;
  // Merged over the bare relay, so an empty object leaves the defaults in force.
  json fields;
  std::vector<std::string> calls;
};

class InputterNames : public ::testing::TestWithParam<NameCase> {};

// The same touch runs in each case, so the lists differ in names alone and the two moves must
// always show as two drags.
TEST_P(InputterNames, DefaultsUnlessReplacedByNonEmptyNames) {
  UiScene s;
  json c = {{"type", "TouchRelay"}, {"target", kReceiver}};
  c.update(GetParam().fields);
  ASSERT_TRUE(s.open({element("Pad", {0, 0}, {c})}));
  dragAcross(s, "Canvas/Pad");
  EXPECT_EQ(s.receiver().names(), GetParam().calls);
}

// Own names count only with useOwnMethods set, and then one by one: an empty drag name falls back
// to MDrag while Down and Over are still replaced.
INSTANTIATE_TEST_SUITE_P(
    Fields, InputterNames,
    ::testing::Values(
        NameCase{"Defaults", json::object(), {"MDown", "MDrag", "MDrag", "MOver"}},
        NameCase{"NamesIgnoredWithoutUseOrgMethod",
                 {{"ownDownMethod", "Down"}, {"ownDragMethod", "Drag"}, {"ownUpMethod", "Over"}},
                 {"MDown", "MDrag", "MDrag", "MOver"}},
        NameCase{"AllReplaced",
                 {{"useOwnMethods", true}, {"ownDownMethod", "Down"}, {"ownDragMethod", "Drag"}, {"ownUpMethod", "Over"}},
                 {"Down", "Drag", "Drag", "Over"}},
        NameCase{"EmptyDragKeepsDefault",
                 {{"useOwnMethods", true}, {"ownDownMethod", "Down"}, {"ownDragMethod", ""}, {"ownUpMethod", "Over"}},
                 {"Down", "MDrag", "MDrag", "Over"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The positions must arrive as they were touched, without conversion to canvas units. The size
// check has to stop the test on failure, because the lines after it index up to the fourth call.
TEST(Inputter, SendsThePointerPositionInScreenPixels) {
  UiScene s;
  ASSERT_TRUE(s.open({element("Pad", {0, 0}, {{{"type", "TouchRelay"}, {"target", kReceiver}}})}));
  auto points = dragAcross(s, "Canvas/Pad");
  const auto& calls = s.receiver().calls;
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].position, points[0]);
  EXPECT_EQ(calls[2].position, points[2]);
  EXPECT_EQ(calls[3].position, points[2]);
}

// A child holding a tablet rests a finger on the screen: the finger that moves is relayed.
struct FingerStep {
  enum Kind { kDown, kMove, kUp } kind;
  // Tells the touches apart, so that the steps of two fingers can be mixed in one list.
  int finger;
  eng::Vec2 offset;  // pixels from the pad's centre
};

struct TwoFingerCase {
  const char* name;
  std::vector<FingerStep> steps;
  std::vector<std::string> calls;
  // Needs one entry for each name in calls.
  std::vector<eng::Vec2> positions;  // of the calls, from the pad's centre
};

class InputterFingers : public ::testing::TestWithParam<TwoFingerCase> {};

// Plays the steps in order, then compares names and positions separately, so a failure shows
// whether the wrong finger or the wrong place was relayed.
TEST_P(InputterFingers, RelaysTheFingerThatMoves) {
  UiScene s;
  ASSERT_TRUE(s.open({element("Pad", {0, 0}, {{{"type", "TouchRelay"}, {"target", kReceiver}}})}));
  eng::Vec2 centre = s.screenPoint("Canvas/Pad");
  for (const FingerStep& step : GetParam().steps) {
    eng::Vec2 at = centre + step.offset;
    if (step.kind == FingerStep::kDown) s.down(at, step.finger);
    if (step.kind == FingerStep::kMove) s.move(at, step.finger);
    if (step.kind == FingerStep::kUp) s.up(at, step.finger);
  }
  EXPECT_EQ(s.receiver().names(), GetParam().calls);
  const auto& calls = s.receiver().calls;
  // The loop below indexes the expected positions by call, so differing lengths must end the test
  // here.
  ASSERT_EQ(calls.size(), GetParam().positions.size());
  for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].position, centre + GetParam().positions[i]) << i;
}

using F = FingerStep;
// A second finger takes over as long as the first has not moved. In the first case finger 1 rests,
// finger 0 lands and sends a second MDown, and the lift of finger 1 at the end sends nothing. In
// the second case finger 0 has already dragged to 40, so finger 1 is ignored from down to up. In
// the third, finger 1 has lost its place for good: its move after finger 0 has lifted brings no
// MDrag.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputterFingers,
    ::testing::Values(
        TwoFingerCase{"ARestingFingerGivesWayToASwipe",
                      {{F::kDown, 1, {-80, -80}}, {F::kDown, 0, {0, 0}}, {F::kMove, 0, {40, 0}},
                       {F::kUp, 0, {40, 0}}, {F::kUp, 1, {-80, -80}}},
                      {"MDown", "MDown", "MDrag", "MOver"},
                      {{-80, -80}, {0, 0}, {40, 0}, {40, 0}}},
        TwoFingerCase{"AFingerDownDuringASwipeIsIgnored",
                      {{F::kDown, 0, {0, 0}}, {F::kMove, 0, {40, 0}}, {F::kDown, 1, {-80, -80}},
                       {F::kMove, 0, {60, 0}}, {F::kUp, 1, {-80, -80}}, {F::kUp, 0, {60, 0}}},
                      {"MDown", "MDrag", "MDrag", "MOver"},
                      {{0, 0}, {40, 0}, {60, 0}, {60, 0}}},
        TwoFingerCase{"AFingerThatGaveWayIsIgnoredWhenItMoves",
                      {{F::kDown, 1, {-80, -80}}, {F::kDown, 0, {0, 0}}, {F::kUp, 0, {0, 0}},
                       {F::kMove, 1, {-40, -80}}, {F::kUp, 1, {-40, -80}}},
                      {"MDown", "MDown", "MOver"},
                      {{-80, -80}, {0, 0}, {0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Works on bare components without a scene, since the answer depends on the fields alone. A
// replaced name must take the default's place, not join it, while the drag name that was left
// unset is still reported.
TEST(Inputter, ReportsTheHandlersItSendsForScripts) {
  TouchRelay plain, replaced;
  replaced.useOwnMethods = true;
  replaced.ownDownMethod = "PushPad";
  EXPECT_TRUE(plain.sendsHandler("MDown"));
  EXPECT_TRUE(replaced.sendsHandler("PushPad"));
  EXPECT_FALSE(replaced.sendsHandler("MDown"));
  EXPECT_TRUE(replaced.sendsHandler(replaced.dragMethod()));
}

// These relays take their names from downMethod, dragMethod and upMethod directly, with no switch
// to turn them on. The same fields serve all three relay types tested below.
json touchPos(const std::string& type) {
  return {{"type", type}, {"target", kReceiver}, {"downMethod", "Down"},
          {"dragMethod", "Drag"}, {"upMethod", "Over"}};
}

// The positions are the raw screen points, as with TouchRelay; the two tests differ in where the
// handler names come from.
TEST(InputterTouchPos, SendsTheEventPositionUnderItsOwnNames) {
  UiScene s;
  ASSERT_TRUE(s.open({element("Pad", {0, 0}, {touchPos("TouchPositionRelay")})}));
  auto points = dragAcross(s, "Canvas/Pad");
  EXPECT_EQ(s.receiver().names(), (std::vector<std::string>{"Down", "Drag", "Drag", "Over"}));
  EXPECT_EQ(s.receiver().calls[0].position, points[0]);
  EXPECT_EQ(s.receiver().calls[1].position, points[1]);
}

struct LocalCase {
  const char* name;
  const char* type;
  // Scale of the pad itself; a point in its rect shrinks by this factor.
  float scale;
  float cameraShiftX;  // world units the V3 camera looks to the right of the main one
};

class InputterLocalPoint : public ::testing::TestWithParam<LocalCase> {};

// Touches 40 pixels right of and below the pad's centre and expects that offset in the pad's own
// units. The pad stands away from the canvas centre at {100, -50}, so a point measured from the
// canvas instead would be caught.
TEST_P(InputterLocalPoint, SendsThePointOfItsOwnRectFromThePivot) {
  const LocalCase& c = GetParam();
  UiScene s;
  json pad = element("Pad", {100, -50}, {touchPos(c.type)});
  pad["scale"] = c.scale;
  json extraRoots = json::array();
  if (std::string(c.type) == "CanvasTouchRelay") {
    // Index 1 is the relay only as long as element puts one component of its own ahead of those
    // passed in.
    pad["components"][1]["camera"] = "Side Camera";
    extraRoots.push_back({{"name", "Side Camera"}, {"pos", {c.cameraShiftX, 0}},
                          {"components", {{{"type", "Camera"}, {"orthoSize", 5}}}}});
  }
  ASSERT_TRUE(s.open({pad}, "en", extraRoots));
  s.frames(1);
  eng::Vec2 centre = s.screenPoint("Canvas/Pad");
  float pixels = 40;
  s.down({centre.x + pixels, centre.y - pixels});
  ASSERT_EQ(s.receiver().count("Down"), 1);
  // Canvas units per world unit: the canvas is 1334 high over twice the ortho size.
  float shift = c.cameraShiftX * 1334.0f / 10.0f / c.scale;
  // Pixels become canvas units first and are then divided by the pad's scale, so a scale of 2
  // halves the result.
  float expected = pixels * s.canvasUnitsPerPixel() / c.scale;
  eng::Vec2 got = s.receiver().calls[0].position;
  // The camera's shift shows in x alone. Looking 1 world unit to the right puts the same screen
  // point 1334 / 10 = 133.4 canvas units further right.
  EXPECT_NEAR(got.x, expected + shift, 1e-2f);
  EXPECT_NEAR(got.y, -expected, 1e-2f);
}

// The side camera is shifted by 1 so that a relay using the main camera would miss by 133.4 units;
// with no shift both cameras would give the same point.
INSTANTIATE_TEST_SUITE_P(
    Variants, InputterLocalPoint,
    ::testing::Values(LocalCase{"V2", "CameraTouchRelay", 1, 0}, LocalCase{"V2Scaled", "CameraTouchRelay", 2, 0},
                      LocalCase{"V3OwnCamera", "CanvasTouchRelay", 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui_test
