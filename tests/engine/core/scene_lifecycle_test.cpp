// SPDX-License-Identifier: GPL-3.0-or-later
// The lifecycle as components see it: awake and onEnable when a node goes live and active, start
// before the first update, nothing for inactive nodes until activated, and scene loads at the
// end of the frame that destroy the old scene's nodes but keep the persistent ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/component_type.h"
#include "tests/engine/core/core_engine.h"

namespace eng {

/// Notes each lifecycle call as "tag:call"; can ask for a scene load in one frame's update.
class LifeProbe : public Component {
 public:
  std::string tag;
  // Frames count from 1, so the default of 0 never matches and no load is asked for.
  int loadOnFrame = 0;
  std::string loadScene;

  // Registering the fields lets the scene JSON fill them in. The tag is set before awake() runs,
  // which is why even the first entry reads "L:awake".
  static void describe(Schema<LifeProbe>& s) {
    s.field("tag", &LifeProbe::tag).field("loadOnFrame", &LifeProbe::loadOnFrame).field("loadScene", &LifeProbe::loadScene);
  }
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void update() override {
    note("update");
    // This only asks for the load: the rest of the frame, lateUpdate() included, still runs in the
    // old scene.
    if (loadOnFrame == runtime().time.frameCount) runtime().scenes.load(loadScene);
  }
  void lateUpdate() override { note("late"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }

 private:
  void note(const char* what) { test::journal().push_back(tag + ":" + what); }
};
PLOMET_COMPONENT(LifeProbe);

namespace {
using Log = std::vector<std::string>;

// Each node stands for one rule: K survives a scene load, L can ask for one, S is affected through
// its parent, and D begins inactive. L names its target scene but no frame, so nothing loads until
// a test sets loadOnFrame.
const char* kFirstScene = R"({"nodes": [
  {"name": "Keeper", "persistent": true, "components": [{"type": "LifeProbe", "tag": "K"}]},
  {"name": "Local", "components": [{"type": "LifeProbe", "tag": "L", "loadScene": "second"}],
   "children": [{"name": "Sub", "components": [{"type": "LifeProbe", "tag": "S"}]}]},
  {"name": "Dormant", "active": false, "components": [{"type": "LifeProbe", "tag": "D"}]}
]})";
const char* kSecondScene = R"({"nodes": [{"name": "Fresh", "components": [{"type": "LifeProbe", "tag": "F"}]}]})";

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes["first"] = kFirstScene;
    engine.scenes["second"] = kSecondScene;
    ASSERT_TRUE(engine.open("first"));
  }
  /// The calls one component received, in order.
  static Log callsOf(const std::string& tag) {
    Log out;
    for (const auto& e : test::journal()) {
      // rfind with position 0 tests for a prefix only. The colon belongs to it, so one tag cannot
      // match a longer tag that begins with the same letters.
      if (e.rfind(tag + ":", 0) == 0) out.push_back(e.substr(tag.size() + 1));
    }
    return out;
  }
  static long indexOf(const std::string& entry) {
    auto& j = test::journal();
    auto it = std::find(j.begin(), j.end(), entry);
    // Gives the first matching entry, or -1 when the call was never noted.
    return it == j.end() ? -1 : it - j.begin();
  }
  test::CoreEngine engine;
};

TEST_F(Lifecycle, AwakeAndEnableOnLoadStartBeforeTheFirstUpdate) {
  // No frame has run yet: opening the scene is enough for awake and onEnable, while start waits
  // for the frame.
  EXPECT_EQ(callsOf("L"), (Log{"awake", "onEnable"}));
  EXPECT_EQ(callsOf("S"), (Log{"awake", "onEnable"}));
  EXPECT_EQ(callsOf("K"), (Log{"awake", "onEnable"}));
  engine.frames(1);
  EXPECT_EQ(callsOf("L"), (Log{"awake", "onEnable", "start", "update", "late"}));
  // Every start of the frame comes before any update.
  EXPECT_LT(indexOf("S:start"), indexOf("K:update"));
  // K stands before L in the scene, so this would fail if each component were started and updated
  // in turn.
  EXPECT_LT(indexOf("K:start"), indexOf("L:update"));
}

TEST_F(Lifecycle, InactiveNodesAreNotAwokenUntilActivated) {
  engine.frames(1);
  EXPECT_EQ(callsOf("D"), Log{});
  // awake and onEnable run inside setActive(), before it returns; the next check looks at them
  // without running a frame.
  engine.rt().scenes.active()->findPath("Dormant")->setActive(true);
  EXPECT_EQ(callsOf("D"), (Log{"awake", "onEnable"}));
  engine.frames(1);
  EXPECT_EQ(callsOf("D"), (Log{"awake", "onEnable", "start", "update", "late"}));
}

TEST_F(Lifecycle, DeactivationDisablesAndReactivationDoesNotAwakeOrStartAgain) {
  engine.frames(1);
  Node* local = engine.find("Local");
  // The calls checked are those of S, the child, whose own flag stays on. It is disabled and
  // enabled through its parent, and the frame in between gives it no update.
  local->setActive(false);
  engine.frames(1);
  local->setActive(true);
  engine.frames(1);
  EXPECT_EQ(callsOf("S"), (Log{"awake", "onEnable", "start", "update", "late", "onDisable", "onEnable",
                               "update", "late"}));
}

TEST_F(Lifecycle, ComponentAddedToALiveNodeStartsAtOnce) {
  engine.frames(1);
  auto* late = engine.find("Local")->addComponent<LifeProbe>();
  // awake and onEnable have already run inside addComponent(), when the tag was still empty, hence
  // the entry without a name. The calls noted under "N" therefore begin with start.
  EXPECT_EQ(test::journal().back(), ":onEnable");
  late->tag = "N";
  engine.frames(1);
  EXPECT_EQ(callsOf("N"), (Log{"start", "update", "late"}));
}

TEST_F(Lifecycle, DestroyHappensAtTheEndOfTheFrame) {
  engine.frames(1);
  engine.find("Sub")->destroy();
  // destroy() only marks the node. It can still be found here and gets a full second frame of
  // update and late before onDisable and onDestroy.
  EXPECT_NE(engine.find("Sub"), nullptr);
  engine.frames(1);
  EXPECT_EQ(engine.find("Sub"), nullptr);
  EXPECT_EQ(callsOf("S"), (Log{"awake", "onEnable", "start", "update", "late", "update", "late",
                               "onDisable", "onDestroy"}));
}

TEST_F(Lifecycle, SceneLoadsAtTheEndOfTheFrameKeepingPersistentNodes) {
  // Set before any frame, so that L's update in frame 2 asks for the second scene.
  engine.find("Local")->getComponent<LifeProbe>()->loadOnFrame = 2;
  engine.frames(2);
  EXPECT_EQ(engine.rt().scenes.activeName(), "second");
  EXPECT_EQ(callsOf("L"), (Log{"awake", "onEnable", "start", "update", "late", "update", "late",
                               "onDisable", "onDestroy"}));
  EXPECT_EQ(callsOf("S").back(), "onDestroy");
  EXPECT_EQ(callsOf("D"), Log{});  // never awoken, so never destroyed either
  EXPECT_EQ(callsOf("F"), (Log{"awake", "onEnable"}));
  // The old scene is torn down before the new one wakes, so the two sets of components are not
  // live together.
  EXPECT_LT(indexOf("L:onDestroy"), indexOf("F:awake"));
  EXPECT_EQ(engine.find("Local"), nullptr);
  ASSERT_NE(engine.find("Keeper"), nullptr);

  engine.frames(1);
  // The new scene went live at the end of frame 2, so its start and first update fall in frame 3.
  EXPECT_EQ(callsOf("F"), (Log{"awake", "onEnable", "start", "update", "late"}));
  // One awake and three updates, for frames 1 to 3: the persistent node is carried across, not
  // built again.
  EXPECT_EQ(callsOf("K"), (Log{"awake", "onEnable", "start", "update", "late", "update", "late", "update",
                               "late"}));
}

TEST_F(Lifecycle, UnknownSceneLeavesTheActiveOneRunning) {
  // The request itself reports nothing here; the frame that follows has to pass without unloading
  // the active scene.
  engine.rt().scenes.load("nowhere");
  engine.frames(1);
  EXPECT_EQ(engine.rt().scenes.activeName(), "first");
  EXPECT_NE(engine.find("Local"), nullptr);
}

}  // namespace
}  // namespace eng
