// SPDX-License-Identifier: GPL-3.0-or-later
// The scrolling area: a drag moves the content with the finger, a flick coasts and slows to a
// stop, neither goes past the ends, a finger put down stops the coasting, and a drag that
// starts on an item scrolls instead of tapping it.

#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/component.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "tests/engine/headless_engine.h"

namespace {

using nlohmann::json;

struct ClickCounter : eng::Component {
  static void describe(eng::Schema<ClickCounter>&) {}
  int clicks = 0;
  unsigned pointerHandlers() const override { return eng::kHandlesClick; }
  void onPointerClick(eng::PointerEvent&) override { ++clicks; }
};
PLOMET_COMPONENT(ClickCounter);

constexpr float kViewHeight = 600;
constexpr float kContentHeight = 2000;

class ScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A view in the middle of the screen; headless screens are 750 x 1334 pixels, one per unit.
    json item = {{"name", "Item"},        {"pivot", {0.5, 1}},
                 {"anchorMin", {0.5, 1}}, {"anchorMax", {0.5, 1}},
                 {"size", {300, 200}},    {"components", {{{"type", "Image"}}}}};
    json content = {{"name", "Content"}, {"anchorMin", {0, 1}},         {"anchorMax", {1, 1}},
                    {"pivot", {0.5, 1}}, {"size", {0, kContentHeight}}, {"children", {item}}};
    json view = {{"name", "View"},
                 {"size", {600, kViewHeight}},
                 {"components",
                  {{{"type", "Image"}, {"color", "#00000000"}},
                   {{"type", "ScrollView"}, {"content", "Canvas/View/Content"}}}},
                 {"children", {content}}};
    json nodes = {
        {{"name", "Main Camera"}, {"components", {{{"type", "Camera"}, {"orthoSize", 6.67}}}}},
        {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", {view}}}};
    ASSERT_TRUE(game.open(nodes));
    game.frames(1);
    scroll = game.find("Canvas/View")->getComponent<eng::ScrollView>();
    ASSERT_NE(scroll, nullptr);
  }
  eng::Input& input() { return game.engine.runtime().input; }
  /// A finger from `fromY` to `toY` (screen pixels, origin bottom left) over `steps` frames.
  void drag(float fromY, float toY, int steps, bool lift = true) {
    input().queueDown(0, {375, fromY});
    game.frames(1);
    for (int i = 1; i <= steps; ++i) {
      input().queueMove(
          0, {375, fromY + (toY - fromY) * static_cast<float>(i) / static_cast<float>(steps)});
      game.frames(1);
    }
    if (lift) {
      input().queueUp(0, {375, toY});
      game.frames(1);
    }
  }

  eng::test::HeadlessEngine game;
  eng::ScrollView* scroll = nullptr;
};

TEST_F(ScrollViewTest, DragFollowsTheFingerAndAFingerHeldStillLeavesNoCoasting) {
  drag(600, 900, 60, false);  // upwards: the content moves up, showing what is below
  // The first pixels decide that this is a drag and do not move the content.
  EXPECT_NEAR(scroll->scroll(), 300 - eng::EventSystem::kDragThreshold, 6);
  game.frames(30);  // held still
  input().queueUp(0, {375, 900});
  game.frames(30);
  EXPECT_NEAR(scroll->scroll(), 300 - eng::EventSystem::kDragThreshold, 6);
  EXPECT_EQ(scroll->velocity(), 0);
}

TEST_F(ScrollViewTest, FlickCoastsThenStops) {
  drag(500, 800, 5);
  const float atRelease = scroll->scroll();
  EXPECT_GT(scroll->velocity(), 0);
  game.frames(20);
  const float coasted = scroll->scroll();
  EXPECT_GT(coasted, atRelease);
  game.frames(600);
  EXPECT_EQ(scroll->velocity(), 0);
  const float rest = scroll->scroll();
  game.frames(10);
  EXPECT_EQ(scroll->scroll(), rest);
}

TEST_F(ScrollViewTest, NeitherDragNorFlickGoesPastTheEnds) {
  struct Case {
    const char* what;
    float startAt;
    float from, to;
    int steps;
    float end;
  };
  const float bottom = kContentHeight - kViewHeight;
  for (const Case& c :
       {Case{"drag down at the top", 0, 1000, 400, 40, 0},
        Case{"flick up near the bottom", bottom - 100, 400, 950, 3, bottom},
        Case{"slow drag up near the bottom", bottom - 100, 400, 1000, 40, bottom}}) {
    scroll->setScroll(c.startAt);
    drag(c.from, c.to, c.steps);
    for (int i = 0; i < 300; ++i) {
      game.frames(1);
      ASSERT_GE(scroll->scroll(), 0) << c.what;
      ASSERT_LE(scroll->scroll(), bottom) << c.what;
    }
    EXPECT_EQ(scroll->scroll(), c.end) << c.what;
    EXPECT_EQ(scroll->velocity(), 0) << c.what;
  }
}

TEST_F(ScrollViewTest, DragStartedOnAnItemScrollsAndDoesNotTapIt) {
  // The item sits at the top of the view: screen y 667 + 300 downwards.
  auto* counter = game.find("Canvas/View/Content/Item")->addComponent<ClickCounter>();
  input().queueDown(0, {375, 900});
  game.frames(1);
  input().queueUp(0, {375, 900});
  game.frames(1);
  EXPECT_EQ(counter->clicks, 1);  // a plain tap still reaches the item
  drag(900, 700, 10);
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_EQ(scroll->scroll(), 0);  // dragged down at the top: nothing to show above
  drag(850, 1000, 10);
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_GT(scroll->scroll(), 100);
}

TEST_F(ScrollViewTest, FingerDownStopsTheCoasting) {
  drag(500, 800, 5);
  game.frames(3);
  ASSERT_GT(scroll->velocity(), 0);
  input().queueDown(0, {375, 700});
  game.frames(1);
  EXPECT_EQ(scroll->velocity(), 0);
  EXPECT_TRUE(scroll->pressStoppedCoasting());
  const float held = scroll->scroll();
  game.frames(10);
  EXPECT_EQ(scroll->scroll(), held);
  input().queueUp(0, {375, 700});
  game.frames(1);
  // The next touch on a list at rest is an ordinary one.
  input().queueDown(0, {375, 700});
  game.frames(1);
  EXPECT_FALSE(scroll->pressStoppedCoasting());
}

TEST_F(ScrollViewTest, ShrinkingContentPullsTheOffsetBackInside) {
  scroll->setScroll(1400);
  game.find("Canvas/View/Content")->setSizeDelta({0, 800});
  game.frames(1);
  EXPECT_EQ(scroll->scroll(), 800 - kViewHeight);
}

TEST_F(ScrollViewTest, TheWheelScrollsTheViewUnderThePointerAndNothingCoveredOrBeside) {
  // The view spans screen x 75..675 and y 367..967; the cover sits on it at x 325..425.
  eng::Node* cover = game.find("Canvas")->createChild("Cover");
  cover->setAnchoredPosition({0, -250});
  cover->addComponent<eng::Image>();
  struct Case {
    const char* what;
    eng::Vec2 pointer;
    float notches;
    float scroll;  // afterwards, from the top
  };
  for (const Case& c : {Case{"toward the user over the view", {200, 800}, -2, 2 * scroll->wheelStep},
                        Case{"away from the user", {200, 800}, 1, scroll->wheelStep},
                        Case{"beside the view", {720, 800}, -1, scroll->wheelStep},
                        Case{"over the cover", {375, 417}, -1, scroll->wheelStep},
                        Case{"past the top", {200, 800}, 5, 0},
                        Case{"past the bottom", {200, 800}, -100, kContentHeight - kViewHeight}}) {
    input().queuePointer(c.pointer);
    input().queueWheel(c.notches);
    game.frames(1);
    EXPECT_EQ(scroll->scroll(), c.scroll) << c.what;
    EXPECT_EQ(scroll->velocity(), 0) << c.what;
  }
}

TEST(ScrollViewCoast, DecaysByTheRateEachSecondAndStopsWhenSlow) {
  EXPECT_NEAR(eng::ScrollView::coast(1000, 1, 0.135f, 20), 135, 0.01);
  EXPECT_NEAR(eng::ScrollView::coast(-1000, 0.5f, 0.25f, 20), -500, 0.01);
  EXPECT_EQ(eng::ScrollView::coast(25, 1, 0.5f, 20), 0);
}

}  // namespace

TEST(ScrollViewMasked, ADragBesideTheItemsOnAHiddenMaskStillScrolls) {
  json content = {{"name", "Content"}, {"anchorMin", {0, 1}},         {"anchorMax", {1, 1}},
                  {"pivot", {0.5, 1}}, {"size", {0, kContentHeight}}};
  json view = {{"name", "View"},
               {"size", {600, kViewHeight}},
               {"components",
                {{{"type", "Image"}, {"color", "#00000000"}},
                 {{"type", "Mask"}, {"showMaskGraphic", false}},
                 {{"type", "ScrollView"}, {"content", "Canvas/View/Content"}}}},
               {"children", {content}}};
  json nodes = {
      {{"name", "Main Camera"}, {"components", {{{"type", "Camera"}, {"orthoSize", 6.67}}}}},
      {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", {view}}}};
  eng::test::HeadlessEngine game;
  ASSERT_TRUE(game.open(nodes));
  game.frames(1);
  auto* scroll = game.find("Canvas/View")->getComponent<eng::ScrollView>();
  eng::Input& input = game.engine.runtime().input;
  input.queueDown(0, {375, 600});
  game.frames(1);
  for (int i = 1; i <= 10; ++i) {
    input.queueMove(0, {375, 600 + 20.0f * static_cast<float>(i)});
    game.frames(1);
  }
  input.queueUp(0, {375, 800});
  game.frames(1);
  EXPECT_GT(scroll->scroll(), 100);
}
