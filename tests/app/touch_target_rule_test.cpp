// SPDX-License-Identifier: GPL-3.0-or-later
// The content check's rule that every button a child presses is big enough for a small finger.

#include <gtest/gtest.h>

#include "app/touch_target_rule.h"
#include "engine/runtime/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "tests/engine/core/core_engine.h"

namespace {

// Builds a small scene from JSON, runs smallTouchTargets on its root, and checks which buttons it
// names and in what order. The second test feeds ready-made report lines to isAcceptedSmallTarget,
// which decides from the text alone. The two meet in the wording of a line: the path from the
// root, then the size in canvas units.
TEST(TouchTargetRule, ButtonsSmallerThanAFingerAreNamed) {
  eng::test::CoreEngine engine;
  eng::SceneLoader loader(*engine.rt().resources);
  std::string error;
  // Sizes count with the scales between a button and its canvas, never the canvas's own.
  auto scene = loader.buildSceneFromJson("touch", nlohmann::json::parse(R"({"nodes": [
    {"name": "Canvas", "scale": [3, 3, 1], "components": [{"type": "Canvas"}], "children": [
      {"name": "Half", "scale": [0.5, 0.5, 1], "children": [
        {"name": "Shrunk", "size": [200, 200], "components": [{"type": "SwellButton", "pushMethod": "A"}]},
        {"name": "Kept", "size": [240, 260], "components": [{"type": "SwellButton", "pushMethod": "B"}]}]},
      {"name": "Narrow", "size": [300, 119], "components": [{"type": "HoldButton", "pushOnMethod": "C"}]},
      {"name": "Exact", "size": [120, 120], "components": [{"type": "SwellButton", "pushMethod": "D"}]},
      {"name": "Picture", "size": [40, 40]}]}]})"), "touch", error);
  ASSERT_TRUE(scene) << error;
  std::vector<std::string> found = smallTouchTargets(*scene->roots().front());
  // Kept comes to 120 x 130 and Exact to 120 x 120, so a side of exactly 120 passes. Picture is
  // smaller still but has no button component.
  ASSERT_EQ(found.size(), 2u) << testing::PrintToString(found);
  // rfind with position 0 can match only at the start, so the rest of the line is free. Half's
  // scale gives 200 x 0.5 = 100; the canvas's 3 is left out.
  EXPECT_EQ(found[0].rfind("Canvas/Half/Shrunk is 100 x 100 canvas units", 0), 0u) << found[0];
  EXPECT_EQ(found[1].rfind("Canvas/Narrow is 300 x 119", 0), 0u) << found[1];
}

TEST(TouchTargetRule, OnlyTheSummaryRowsAreAccepted) {
  struct Case { const char* line; bool accepted; };
  // Both the parent path and the button's name count: CloseButton under the same summary panel is
  // refused, and so is Open0 under another parent.
  for (const Case& c : {Case{"summaryPanel/Panel/Open0 is 700 x 64 canvas units", true},
                        Case{"Canvas/panelBody/summary/Panel/Open5 is 700 x 64 canvas units", true},
                        Case{"Canvas/panelBody/summary/Panel/CloseButton is 100 x 100 canvas units", false},
                        Case{"Canvas/panelBody/panelUI1/BackButton is 110 x 110 canvas units", false},
                        Case{"Canvas/other/Panel/Open0 is 700 x 64 canvas units", false}}) {
    EXPECT_EQ(isAcceptedSmallTarget(c.line), c.accepted) << c.line;
  }
}

}  // namespace
