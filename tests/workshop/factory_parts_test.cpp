// SPDX-License-Identifier: GPL-3.0-or-later
// The factory's assembly view: which parts show for stored and chosen numbers (short part
// lists included), and the drag copy's life.

#include <gtest/gtest.h>

#include "catalog/rocket_store.h"
#include "frame/screen_info.h"
#include "rocket/rocket_flames.h"
#include "tests/app/headless_game.h"
#include "workshop/assembly_view.h"

namespace {

using game::test::HeadlessGame;
using json = nlohmann::json;

json part(const std::string& name) {
  return {{"name", name}, {"size", {50, 50}},
          {"children", {{{"name", "fire1"}, {"size", {10, 10}}}}}};
}

// Body 0 has three wings and two skirts, body 1 one wing and no skirt.
json base(const std::string& name, int wings, int skirts) {
  json children = json::array();
  for (int i = 1; i <= wings; ++i) children.push_back(part("wing" + std::to_string(i)));
  for (int i = 1; i <= skirts; ++i) children.push_back(part("skirts" + std::to_string(i)));
  return {{"name", name}, {"size", {100, 100}}, {"children", children},
          {"components", {{{"type", "RocketFlames"}, {"flames", json::array()}}}}};
}

class FactoryParts : public ::testing::Test {
 protected:
  void open(int b, int w, int s) {
    json nodes = json::parse(R"([
      {"name": "button", "size": [80, 80],
       "children": [{"name": "picture", "size": [60, 60], "components": [{"type": "Image", "raycastTarget": false}]}]},
      {"name": "drag"},
      {"name": "ctrl", "components": [{"type": "AssemblyView", "rockets": ["view/b0", "view/b1"],
                                       "dragLayer": "drag"}]}])");
    nodes.push_back({{"name", "view"}, {"children", {base("b0", 3, 2), base("b1", 1, 0)}}});
    game.scenes["factory"] = {{"nodes", nodes}};
    ASSERT_TRUE(game.open("empty"));
    RocketStore::setParts(b, w, s);
    game.switchTo("factory");
    assembly = game.rt().scenes.findComponent<AssemblyView>();
    ASSERT_NE(assembly, nullptr);
    info.scrW = info.scrH = 100;
    info.cnvW = info.cnvH = 100;
    assembly->Init(nullptr, info);
  }
  bool shown(const std::string& path) {
    eng::Node* n = game.rt().scenes.active()->findPath(path);
    EXPECT_NE(n, nullptr) << path;
    return n && n->activeInHierarchy();
  }

  HeadlessGame game;
  ScreenInfo info;
  AssemblyView* assembly = nullptr;
};

TEST_F(FactoryParts, StoredNumbersPickTheShownParts) {
  struct Case {
    int b, w, s;
    bool b0, b1, wing1, wing2, wing3, skirts1, skirts2;
  };
  const Case cases[] = {
      {0, 0, 0, true, false, true, false, false, true, false},    // first run
      {0, 2, 1, true, false, false, false, true, false, true},
      {0, 5, 0, true, false, false, false, false, true, false},   // a wing beyond the list: none
      {7, 1, 0, true, false, false, true, false, true, false},    // a body beyond the list: the first
      {-1, 0, 0, true, false, true, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.b << "/" << c.w << "/" << c.s);
    open(c.b, c.w, c.s);
    EXPECT_EQ(shown("view/b0"), c.b0);
    EXPECT_EQ(shown("view/b1"), c.b1);
    EXPECT_EQ(shown("view/b0/wing1"), c.wing1);
    EXPECT_EQ(shown("view/b0/wing2"), c.wing2);
    EXPECT_EQ(shown("view/b0/wing3"), c.wing3);
    EXPECT_EQ(shown("view/b0/skirts1"), c.skirts1);
    EXPECT_EQ(shown("view/b0/skirts2"), c.skirts2);
  }
}

TEST_F(FactoryParts, ABodyWithAShorterListShowsNoWingUntilOneIsChosen) {
  open(0, 2, 0);
  assembly->PushType("1");
  assembly->fitPart(2);  // wing3 on body 0
  EXPECT_TRUE(shown("view/b0/wing3"));
  assembly->PushType("0");
  assembly->fitPart(1);  // body 1 has one wing only
  EXPECT_TRUE(shown("view/b1"));
  EXPECT_FALSE(shown("view/b1/wing1"));
  EXPECT_EQ(assembly->chosenWing, 2);  // kept for a body that has it
  assembly->PushType("1");
  assembly->fitPart(0);
  EXPECT_TRUE(shown("view/b1/wing1"));
  assembly->save();
  int b = -1, w = -1, s = -1;
  RocketStore::parts(b, w, s);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(s, 0);
}

TEST_F(FactoryParts, EveryVariantsFlamesBurn) {
  open(0, 0, 0);
  ASSERT_EQ(assembly->rocketFlames.size(), 2u);
  EXPECT_EQ(assembly->rocketFlames[0]->flames.size(), 5u);  // three wings and two skirts, one flame each
  game.frames(1);
  EXPECT_GT(assembly->rocketFlames[0]->flames[0]->localScale().x, 0.99f);
}

TEST_F(FactoryParts, TheDragCopyGoesWithANewPressATabOrTheRelease) {
  open(0, 0, 0);
  eng::Node* picture = game.rt().scenes.active()->findPath("button/picture");
  eng::Node* drag = game.rt().scenes.active()->findPath("drag");
  auto press = [&] {
    assembly->partPressed(0, {10, 10}, 1, picture);
    assembly->partDragged(0, {20, 30});
  };
  press();
  ASSERT_EQ(drag->childCount(), 1);
  press();  // a new press while a copy remains
  EXPECT_EQ(drag->childCount(), 1);
  assembly->PushType("2");  // the open panel changes under the finger
  EXPECT_EQ(drag->childCount(), 0);
  press();
  assembly->partReleased(0, {90, 90});
  EXPECT_EQ(drag->childCount(), 0);
  EXPECT_EQ(assembly->chosenSkirt, 1);  // released anywhere: the part is fitted
}

// One part at a time: a second finger neither swaps the part being dragged nor, lifting later,
// fits the part it rested on; once stored for the launch the rocket stays as stored.
TEST_F(FactoryParts, OnlyTheFingerHoldingAPartFitsIt) {
  enum Kind { kPress, kDrag, kRelease, kStore };
  struct Step {
    Kind kind;
    int finger = 0, part = 0;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int wing;  // chosen at the end
    int copies;  // drag copies left after the second step from the end
  };
  const Case cases[] = {
      {"a tap beside a drag", {{kPress, 0, 2}, {kDrag, 0}, {kPress, 1, 1}, {kRelease, 1}, {kRelease, 0}}, 2, 1},
      {"a tap beside a resting finger", {{kPress, 1, 1}, {kPress, 0, 2}, {kRelease, 0}, {kRelease, 1}}, 2, 0},
      {"a tap after storing", {{kStore}, {kPress, 0, 2}, {kRelease, 0}}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(0, 0, 0);
    assembly->PushType("1");
    eng::Node* picture = game.rt().scenes.active()->findPath("button/picture");
    eng::Node* drag = game.rt().scenes.active()->findPath("drag");
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      if (step.kind == kPress) assembly->partPressed(step.finger, {10, 10}, step.part, picture);
      if (step.kind == kDrag) assembly->partDragged(step.finger, {20, 30});
      if (step.kind == kRelease) assembly->partReleased(step.finger, {90, 90});
      if (step.kind == kStore) assembly->save();
      if (i + 2 == c.steps.size()) {
        EXPECT_EQ(drag->childCount(), c.copies);
      }
    }
    EXPECT_EQ(assembly->chosenWing, c.wing);
  }
}

}  // namespace
