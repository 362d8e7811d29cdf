// SPDX-License-Identifier: GPL-3.0-or-later
// Pointer events on a small canvas: which element gets down, up, click and drag for a finger's
// path, bubbling to the nearest handler, masks clipping hits, and whether a finger is over UI.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"

namespace eng {

/// Writes every pointer event it receives into the shared log, as "Node:event".
class PointerLog : public Component {
 public:
  // A mask of kHandles flags, reported through pointerHandlers(). Events whose flag is missing are
  // not delivered here: Right, with kHandlesClick alone, logs a click but no down or up.
  unsigned handles = 0;
  // One list shared by all instances, so the log keeps the order of events across nodes. It
  // outlives a test, which is why SetUp clears it.
  static std::vector<std::string>& entries() {
    static std::vector<std::string> log;
    return log;
  }
  unsigned pointerHandlers() const override { return handles; }
  void onPointerDown(PointerEvent&) override { note("down"); }
  void onPointerUp(PointerEvent&) override { note("up"); }
  void onPointerClick(PointerEvent&) override { note("click"); }
  void onBeginDrag(PointerEvent&) override { note("beginDrag"); }
  void onDrag(PointerEvent&) override { note("drag"); }
  void onEndDrag(PointerEvent&) override { note("endDrag"); }

 private:
  void note(const char* what) { entries().push_back(node()->name() + ":" + what); }
};
PLOMET_COMPONENT(PointerLog);

namespace {

// Drag is left out, so a drag that starts on Button goes to its parent Panel.
constexpr unsigned kButton = kHandlesDown | kHandlesUp | kHandlesClick;

// The design-size screen: a canvas unit is a pixel and the canvas centre is (375, 667).
constexpr int kScreenWidth = 750, kScreenHeight = 1334;

struct Step {
  enum Kind { down, move, up } kind;
  Vec2 canvasPoint;
};

struct PointerCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> expected;
};

// Canvas layout (canvas units from the centre):
//   Left (-200, 0) 200x200 button, with a handler-less Icon inside
//   Right (200, 0) 200x200 click only
//   Panel (0, 400) 300x200 drags, holding Button (0, 0) 100x100
//   Slider (0, 150) 300x60 is a button that drags itself
//   Viewport (0, -400) 200x100 masks Content (0, 0) 200x400 click only
const Vec2 kLeft{-200, 0}, kRight{200, 0}, kEmpty{0, -150}, kButtonAt{0, 400}, kSliderAt{0, 150};
// Content is 400 tall around y = -400 and spans -600 to -200, while Viewport covers only -450 to
// -350. The point at -520 therefore lies on Content but outside the mask.
const Vec2 kInsideMask{0, -400}, kMaskedOut{0, -520};

// A click needs the release to be over the pressed element; leaving it on the way does no harm.
// Moving 6 units is still a tap, while 30 starts a drag. When Panel takes that drag, Button gets
// its up at once and no click, even though the finger returns to it. Slider is both pressed and
// dragged, so its press survives and the release gives up, click and endDrag in that order.
const PointerCase kPointerCases[] = {
    {"tap", {{Step::down, kLeft}, {Step::up, kLeft}}, {"Left:down", "Left:up", "Left:click"}},
    {"releasedOnAnotherElement", {{Step::down, kLeft}, {Step::up, kRight}}, {"Left:down", "Left:up"}},
    {"releasedOnEmptySpace", {{Step::down, kLeft}, {Step::up, kEmpty}}, {"Left:down", "Left:up"}},
    {"slidOffAndBack", {{Step::down, kLeft}, {Step::move, kEmpty}, {Step::up, kLeft + Vec2{20, 0}}},
     {"Left:down", "Left:up", "Left:click"}},
    {"bubblesFromAChildWithoutHandler", {{Step::down, kLeft + Vec2{5, 5}}, {Step::up, kLeft}},
     {"Left:down", "Left:up", "Left:click"}},
    {"clickOnlyElement", {{Step::down, kRight}, {Step::up, kRight}}, {"Right:click"}},
    {"smallWobbleStillClicks",
     {{Step::down, kButtonAt}, {Step::move, kButtonAt + Vec2{6, 0}}, {Step::up, kButtonAt + Vec2{6, 0}}},
     {"Button:down", "Button:up", "Button:click"}},
    {"dragByTheParentCancelsTheClick",
     {{Step::down, kButtonAt}, {Step::move, kButtonAt + Vec2{30, 0}}, {Step::up, kButtonAt}},
     {"Button:down", "Panel:beginDrag", "Button:up", "Panel:drag", "Panel:endDrag"}},
    {"dragByThePressedElementKeepsTheClick",
     {{Step::down, kSliderAt}, {Step::move, kSliderAt + Vec2{40, 0}}, {Step::up, kSliderAt + Vec2{40, 0}}},
     {"Slider:down", "Slider:beginDrag", "Slider:drag", "Slider:up", "Slider:click", "Slider:endDrag"}},
    {"insideTheMask", {{Step::down, kInsideMask}, {Step::up, kInsideMask}}, {"Content:click"}},
    {"clippedByTheMask", {{Step::down, kMaskedOut}, {Step::up, kMaskedOut}}, {}},
};

class Pointer : public ::testing::TestWithParam<PointerCase> {
 protected:
  // The TEST_F cases share this fixture and have no parameter, so GetParam() must not be called
  // here. The builder has to be set before loadNow, which needs it to make the scene.
  void SetUp() override {
    PointerLog::entries().clear();
    rt.scenes.setBuilder([this](const std::string&) { return buildScene(); });
    ASSERT_TRUE(rt.scenes.loadNow("ui"));
  }

  std::unique_ptr<Scene> buildScene() {
    auto scene = std::make_unique<Scene>("ui");
    Node* canvas = scene->addRoot(std::make_unique<Node>("Canvas"));
    canvas->addComponent<Canvas>();
    Node* left = element(canvas, "Left", kLeft, {200, 200}, kButton);
    element(left, "Icon", {5, 5}, {50, 50}, 0);
    element(canvas, "Right", kRight, {200, 200}, kHandlesClick);
    Node* panel = element(canvas, "Panel", kButtonAt, {300, 200}, kHandlesDrag);
    element(panel, "Button", {0, 0}, {100, 100}, kButton);
    element(canvas, "Slider", kSliderAt, {300, 60}, kButton | kHandlesDrag);
    Node* viewport = element(canvas, "Viewport", kInsideMask, {200, 100}, 0);
    viewport->addComponent<Mask>()->showMaskGraphic = true;
    element(viewport, "Content", {0, 0}, {200, 400}, kHandlesClick);
    return scene;
  }

  // The Image gives the raycast something to hit. With handles of 0 the node gets no PointerLog,
  // so events on it have to climb to a parent, as from Icon to Left.
  static Node* element(Node* parent, const char* name, Vec2 at, Vec2 size, unsigned handles) {
    Node* n = parent->createChild(name);
    n->setAnchoredPosition(at);
    n->setSizeDelta(size);
    n->addComponent<Image>();
    if (handles) n->addComponent<PointerLog>()->handles = handles;
    return n;
  }

  // Moves the origin from the canvas centre to the screen's lower left corner: kLeft becomes (175,
  // 667). Nothing is scaled, so this holds only while a canvas unit is one pixel.
  static Vec2 screen(Vec2 canvasPoint) { return canvasPoint + Vec2{kScreenWidth / 2.0f, kScreenHeight / 2.0f}; }

  void frame() {
    // This must come first: it turns the queued changes into the touch phases that process reads.
    rt.input.beginFrame();
    rt.events.process(rt.input, rt.scenes, mapping);
  }

  void play(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      if (s.kind == Step::down) rt.input.queueDown(0, screen(s.canvasPoint));
      if (s.kind == Step::move) rt.input.queueMove(0, screen(s.canvasPoint));
      if (s.kind == Step::up) rt.input.queueUp(0, screen(s.canvasPoint));
      frame();
    }
    // One more frame after the last step, with the finger gone, so that a late or repeated event
    // would show in the log too.
    frame();
  }

  Runtime rt;
  ScreenMapping mapping = ScreenMapping::of(nullptr, kScreenWidth, kScreenHeight);
};

TEST_P(Pointer, DeliversToTheRightElements) {
  play(GetParam().steps);
  EXPECT_EQ(PointerLog::entries(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, Pointer, ::testing::ValuesIn(kPointerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pointer, RaycastFindsTheTopmostVisibleTarget) {
  auto hitName = [&](Vec2 canvasPoint) {
    Node* n = EventSystem::raycast(rt.scenes, mapping, screen(canvasPoint));
    return n ? n->name() : std::string("-");
  };
  // (-280, -80) is inside Left, whose half size is 100, but clear of Icon, which reaches only 25
  // units from (-195, 5).
  EXPECT_EQ(hitName(kLeft - Vec2{80, 80}), "Left");
  EXPECT_EQ(hitName(kLeft + Vec2{5, 5}), "Icon");
  EXPECT_EQ(hitName(kButtonAt), "Button");
  EXPECT_EQ(hitName(kButtonAt + Vec2{120, 0}), "Panel");
  EXPECT_EQ(hitName(kInsideMask), "Content");
  EXPECT_EQ(hitName(kMaskedOut), "-");
  EXPECT_EQ(hitName(kEmpty), "-");
  // Nothing lies behind Left at this point and the canvas node has no Image, so no hit remains.
  rt.scenes.find("Left")->getComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(hitName(kLeft - Vec2{80, 80}), "-");
  rt.scenes.find("Right")->setActive(false);
  EXPECT_EQ(hitName(kRight), "-");
}

TEST_F(Pointer, KnowsWhetherAFingerIsOverUI) {
  rt.input.queueDown(0, screen(kLeft));
  rt.input.queueDown(1, screen(kEmpty));
  frame();
  EXPECT_TRUE(rt.events.isPointerOverUI(0));
  EXPECT_FALSE(rt.events.isPointerOverUI(1));
  EXPECT_TRUE(rt.events.isAnyPointerOverUI());
  // The finger is still held after pressing Left; the answer follows where it is now, not where it
  // went down.
  rt.input.queueMove(0, screen(kEmpty));
  frame();
  EXPECT_FALSE(rt.events.isPointerOverUI(0));
  EXPECT_FALSE(rt.events.isAnyPointerOverUI());
  rt.input.queueMove(0, screen(kRight));
  frame();
  EXPECT_TRUE(rt.events.isPointerOverUI(0));
  rt.input.queueUp(0, screen(kRight));
  rt.input.queueUp(1, screen(kEmpty));
  frame();
  // The first frame still has the fingers as ended touches; in the second they are gone.
  frame();
  EXPECT_FALSE(rt.events.isPointerOverUI(0));
  EXPECT_FALSE(rt.events.isAnyPointerOverUI());
}

// Each finger keeps its own press: finger 1 clicks Button while finger 0 holds Left. Finger 0 then
// lifts over Right, so Left gets its up without a click, and Right, which was not pressed, gets
// nothing.
TEST_F(Pointer, TwoFingersPressTwoElements) {
  rt.input.queueDown(0, screen(kLeft));
  rt.input.queueDown(1, screen(kButtonAt));
  frame();
  rt.input.queueUp(1, screen(kButtonAt));
  frame();
  rt.input.queueUp(0, screen(kRight));
  frame();
  EXPECT_EQ(PointerLog::entries(),
            (std::vector<std::string>{"Left:down", "Button:down", "Button:up", "Button:click", "Left:up"}));
}

}  // namespace
}  // namespace eng
