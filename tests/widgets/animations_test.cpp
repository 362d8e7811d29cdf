// SPDX-License-Identifier: GPL-3.0-or-later
// The small UI animations, each driven by a headless engine frame by frame.

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/widgets/widget_scene.h"
#include "widgets/button_availability.h"
#include "widgets/sliding_knob.h"
#include "widgets/row_item_resize.h"
#include "widgets/blink.h"
#include "widgets/flash.h"
#include "widgets/pulse.h"
#include "widgets/elastic_bar.h"
#include "widgets/pulsing_text.h"

namespace ui_test {
namespace {

// Checks the small UI animations by describing a scene in JSON, opening it in a UiScene and
// reading the nodes back after a number of frames or seconds. plain() builds the usual node, and a
// test adds children to it before opening, since the scene is built from the finished JSON.
// Component pointers are fetched after the scene is open. Values in mid-move are checked with a
// tolerance or a range because time advances in whole frames, while resting places are mostly
// checked exactly.
json plain(const std::string& name, eng::Vec2 size, json components) {
  return {{"name", name}, {"size", {size.x, size.y}}, {"components", components}};
}

// --- SlidingKnob ---

class MoveAnimTest : public ::testing::Test {
 protected:
  // Builds a track 400 wide with a knob 100 wide, which leaves 300 of travel. The knob is anchored
  // and pivoted at the left, so its x is the distance from the track's left edge. It starts at
  // 120, which is neither end, so place() has to move it, and at y 7, which must not change.
  void open(float moveSeconds, const char* curve) {
    json knob = {{"name", "Knob"}, {"anchorMin", {0, 0.5}}, {"anchorMax", {0, 0.5}}, {"pivot", {0, 0.5}},
                 {"pos", {120, 7}}, {"size", {100, 60}}};
    json track = plain("Track", {400, 60}, {{{"type", "SlidingKnob"}, {"knob", "Canvas/Track/Knob"},
                                             {"track", "Canvas/Track"}, {"moveSeconds", moveSeconds},
                                             {"easing", curve}}});
    track["children"] = {knob};
    ASSERT_TRUE(s.open({track}));
    anim = s.component<SlidingKnob>("Canvas/Track");
  }
  eng::Vec2 knob() { return s.node("Canvas/Track/Knob")->anchoredPosition(); }
  UiScene s;
  // Null until open() has run, so each test calls open() first.
  SlidingKnob* anim = nullptr;
};

TEST_F(MoveAnimTest, PlacePutsTheKnobAtEitherEndOfItsTrack) {
  open(0.5f, "Linear");
  anim->place(false);
  // The off end is 400 - 100 = 300, where the knob's right side meets the end of the track.
  EXPECT_EQ(knob(), (eng::Vec2{300, 7}));
  anim->place(true);
  EXPECT_EQ(knob(), (eng::Vec2{0, 7}));
  EXPECT_FALSE(anim->moving);
}

TEST_F(MoveAnimTest, SlideGoesAlongTheCurveAndStopsOnTheEnd) {
  open(0.5f, "EaseOutQuad");
  anim->place(true);
  anim->slide(false);
  s.seconds(0.25f);
  // EaseOutQuad at u = 0.5 gives 0.5 * (2 - 0.5) = 0.75, and 0.75 * 300 = 225.
  EXPECT_NEAR(knob().x, 225, 3);  // three quarters of the way at half time
  // 0.55 s in all, just past the 0.5 s move, so the knob must be held on the end and not run over
  // it.
  s.seconds(0.3f);
  EXPECT_EQ(knob(), (eng::Vec2{300, 7}));
  EXPECT_FALSE(anim->moving);
}

TEST_F(MoveAnimTest, SlideDuringAMoveStartsFromWhereTheKnobIs) {
  open(0.5f, "Linear");
  anim->place(true);
  anim->slide(false);
  s.seconds(0.25f);
  // About 150, half of the travel on a straight curve.
  float reached = knob().x;
  anim->slide(true);
  // The new move takes the knob's present place as its start and the whole way back to 0 as its
  // distance, so it does not jump to an end first.
  EXPECT_EQ(anim->moveFrom.x, reached);
  EXPECT_EQ(anim->moveBy.x, -reached);
  s.frames(1);
  EXPECT_LT(knob().x, reached);
  // A new half-second move has only begun, so one frame cannot bring the knob home.
  EXPECT_GT(knob().x, 0);
}

class MoveAnimInstant : public MoveAnimTest, public ::testing::WithParamInterface<float> {};

// A duration of zero or below counts as already over. EaseInOutBack swings past its ends on the
// way, so the exact 300 shows that the knob is on the end and not somewhere along the curve.
TEST_P(MoveAnimInstant, NoDurationArrivesOnTheNextFrame) {
  open(GetParam(), "EaseInOutBack");
  anim->place(true);
  anim->slide(false);
  s.frames(1);
  EXPECT_EQ(knob(), (eng::Vec2{300, 7}));
}

INSTANTIATE_TEST_SUITE_P(MoveSec, MoveAnimInstant, ::testing::Values(0.0f, -1.0f));

// --- RowItemResize ---

TEST(MovePosAndSize, ItemsLineUpAroundTheChosenOneAndMoveWhenTheChoiceChanges) {
  UiScene s;
  json items = json::array();
  for (int i = 0; i < 4; ++i) items.push_back(plain("Item" + std::to_string(i), {10, 10}, {{{"type", "Image"}}, {{"type", "RowItemResize"}}}));
  ASSERT_TRUE(s.open(items));
  std::vector<RowItemResize*> row;
  for (int i = 0; i < 4; ++i) {
    row.push_back(s.component<RowItemResize>("Canvas/Item" + std::to_string(i)));
    // The row starts at x 5 and runs to the right with gaps of 10. The chosen item is 150 wide and
    // the others 100; the last two arguments are the item's own index and the chosen index, here
    // 2.
    row.back()->setUp({5, 0}, {1, 0}, {150, 150}, {100, 100}, 10, i, 2);
  }
  auto pos = [&](int i) { return s.node("Canvas/Item" + std::to_string(i))->anchoredPosition().x; };
  auto width = [&](int i) { return s.node("Canvas/Item" + std::to_string(i))->sizeDelta().x; };
  EXPECT_FLOAT_EQ(pos(0), 5);
  EXPECT_FLOAT_EQ(pos(1), 5 + 100 + 10);
  // Two small items and two gaps lie before it: 5 + 200 + 20 = 225.
  EXPECT_FLOAT_EQ(pos(2), 5 + 200 + 20);
  // The chosen item lies before this one, so it sits 50 further on than in a row of small items: 5
  // + 350 + 30 = 385.
  EXPECT_FLOAT_EQ(pos(3), 5 + 150 + 200 + 30);
  EXPECT_FLOAT_EQ(width(2), 150);
  EXPECT_FLOAT_EQ(width(3), 100);

  // Every item has to be told, since each works out its own place and size from the chosen index.
  for (auto* item : row) item->choose(0, false);
  s.frames(3);  // 0.05 s of 0.1
  // Halfway through, item 1 lies between its old place at 115 and its new one at 165.
  EXPECT_GT(pos(1), 5 + 100 + 10);
  EXPECT_LT(pos(1), 5 + 150 + 10);
  s.seconds(0.1f);
  EXPECT_FLOAT_EQ(pos(1), 5 + 150 + 10);
  // Unchanged at 385: one large and two small items still lie before it, only in another order.
  EXPECT_FLOAT_EQ(pos(3), 5 + 150 + 200 + 30);
  EXPECT_FLOAT_EQ(width(0), 150);
  EXPECT_FLOAT_EQ(width(2), 100);

  // The colour goes to the Image on the same node.
  row[1]->setColor({1, 0, 0, 1});
  EXPECT_EQ(s.component<eng::Image>("Canvas/Item1")->color, (eng::Color{1, 0, 0, 1}));
}

// --- ButtonAvailability ---

TEST(ImgBtnCtrl, DisabledButtonIsHalfTransparentAndIgnoresTouches) {
  UiScene s;
  json button = element("Button", {0, 0}, {{{"type", "SwellButton"}, {"target", kReceiver}, {"pushMethod", "Push"}},
                                           {{"type", "ButtonAvailability"}}});
  // Red, green and blue all differ, so a change to anything but the alpha would show.
  button["components"][0]["color"] = "#ff8000";
  ASSERT_TRUE(s.open({button}));
  auto* ctrl = s.component<ButtonAvailability>("Canvas/Button");
  auto* image = s.component<eng::Image>("Canvas/Button");
  ctrl->setUsable(false);
  EXPECT_FALSE(ctrl->isUsable());
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
  // Hex 80 is 128, so green is 128 / 255, about 0.502.
  EXPECT_NEAR(image->color.g, 128.0f / 255.0f, 1e-3f);  // the colour itself is kept
  EXPECT_FLOAT_EQ(image->color.r, 1.0f);
  s.tap("Canvas/Button");
  EXPECT_EQ(s.receiver().count("Push"), 0);
  ctrl->setUsable(true);
  EXPECT_TRUE(ctrl->isUsable());
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
  s.tap("Canvas/Button");
  EXPECT_EQ(s.receiver().count("Push"), 1);
}

// --- Blink ---

struct BlinkCase {
  const char* name;
  float shownSeconds, cycleSeconds;
  // The times must rise, because the test runs on by the difference between one entry and the
  // next.
  std::vector<std::pair<float, bool>> shownAt;  // seconds after Move → graphic shown
};

class UguiBlinkCycle : public ::testing::TestWithParam<BlinkCase> {};

TEST_P(UguiBlinkCycle, ShowsForTimeDispOfEveryCycle) {
  UiScene s;
  ASSERT_TRUE(s.open({plain("Label", {200, 50}, {{{"type", "Text"}, {"text", "!"}},
                                                {{"type", "Blink"}, {"text", "Canvas/Label"},
                                                 {"shownSeconds", GetParam().shownSeconds}, {"cycleSeconds", GetParam().cycleSeconds}}})}));
  auto* blink = s.component<Blink>("Canvas/Label");
  auto* text = s.component<eng::Text>("Canvas/Label");
  // Init hides both the node and the text; Move must bring the node back before the blinking can
  // be seen.
  blink->Init();
  EXPECT_FALSE(s.node("Canvas/Label")->activeSelf());
  EXPECT_FALSE(text->enabled());
  blink->Move();
  EXPECT_TRUE(s.node("Canvas/Label")->activeSelf());
  float elapsed = 0;
  for (auto [at, shown] : GetParam().shownAt) {
    // The times count from Move, so only the part not yet run is added: from 0.1 to 0.3 it runs
    // 0.2 s.
    s.seconds(at - elapsed);
    elapsed = at;
    EXPECT_EQ(text->enabled(), shown) << at;
  }
}

// With 0.2 s shown in a 0.5 s cycle, 0.6 s is 0.1 s into the second cycle and shown, and 0.8 s is
// 0.3 s into it and hidden. When the shown time is as long as the cycle or longer, the text never
// goes out.
INSTANTIATE_TEST_SUITE_P(
    Times, UguiBlinkCycle,
    ::testing::Values(BlinkCase{"Cycle", 0.2f, 0.5f, {{0.1f, true}, {0.3f, false}, {0.6f, true}, {0.8f, false}}},
                      BlinkCase{"DispAsLongAsCycle", 0.5f, 0.5f, {{0.25f, true}, {0.5f, true}, {0.75f, true}, {1.0f, true}}},
                      BlinkCase{"DispLongerThanCycle", 0.9f, 0.4f, {{0.3f, true}, {0.45f, true}, {0.85f, true}, {1.3f, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Flash ---

TEST(UguiBlinker, BlinksThroughItsPhasesThenFadesOut) {
  UiScene s;
  // Three phases of 0.1 s give white, clear, white; the fade then runs from 0.3 s to 0.5 s.
  ASSERT_TRUE(s.open({plain("Flash", {750, 1334}, {{{"type", "Image"}},
                                                   {{"type", "Flash"}, {"phaseSeconds", {0.1, 0.1, 0.1}},
                                                    {"fadeSeconds", 0.2}}})}));
  auto* blinker = s.component<Flash>("Canvas/Flash");
  auto* image = s.component<eng::Image>("Canvas/Flash");
  blinker->Init();
  EXPECT_FALSE(s.node("Canvas/Flash")->activeSelf());
  blinker->Blink();
  EXPECT_TRUE(s.node("Canvas/Flash")->activeSelf());
  // The checks fall at 0.05, 0.15 and 0.25 s, in the middle of each phase, so a frame more or less
  // does not matter.
  s.seconds(0.05f);
  EXPECT_EQ(image->color, eng::Color::white());
  s.seconds(0.1f);
  EXPECT_EQ(image->color, eng::Color::clear());
  s.seconds(0.1f);
  EXPECT_EQ(image->color, eng::Color::white());
  s.seconds(0.15f);  // into the fade
  // Only the alpha sinks in the fade; the colour stays white.
  EXPECT_FLOAT_EQ(image->color.r, 1.0f);
  EXPECT_GT(image->color.a, 0.0f);
  EXPECT_LT(image->color.a, 1.0f);
  s.seconds(0.25f);
  EXPECT_FALSE(s.node("Canvas/Flash")->activeSelf());
  // -1 means that no phase is running.
  EXPECT_EQ(blinker->phase, -1);
}

// --- Pulse ---

TEST(UguiBoyoyon, PulsesToUpSizeAndBackEverySec) {
  UiScene s;
  ASSERT_TRUE(s.open({plain("Star", {100, 80}, {{{"type", "Pulse"}, {"seconds", 1.0}, {"peakScale", 1.5}}})}));
  auto width = [&] { return s.node("Canvas/Star")->rectSize().x; };
  // Nothing has to start the pulse; it runs as soon as the scene does. At half time it is at its
  // peak, 1.5 times 100 by 80, which is 150 by 120.
  s.seconds(0.5f);
  EXPECT_NEAR(width(), 150, 0.5f);
  EXPECT_NEAR(s.node("Canvas/Star")->rectSize().y, 120, 0.5f);
  s.seconds(0.25f);
  // The swelling follows half a sine wave: 1 + 0.5 * sin(0.75 pi) is about 1.354, so the width is
  // about 135.4.
  EXPECT_NEAR(width(), 100 * (1 + 0.5f * std::sin(0.75f * eng::kPi)), 0.5f);
  s.seconds(0.25f);
  EXPECT_NEAR(width(), 100, 0.5f);
  s.seconds(0.5f);
  EXPECT_NEAR(width(), 150, 0.5f);  // the next pulse
}

// --- ElasticBar ---

class UguiElasticTest : public ::testing::Test {
 protected:
  void SetUp() override {
    json bar = plain("Bar", {10, 20}, {{{"type", "Image"}}});
    // The bar is a child that the holder resizes. It can grow by 100 in width and 200 in height,
    // so the two axes cannot be mixed up unnoticed.
    json holder = plain("Holder", {0, 0}, {{{"type", "ElasticBar"}, {"bar", "Canvas/Holder/Bar"},
                                            {"sizeFrom", {10, 20}}, {"sizeTo", {110, 220}},
                                            {"stretchSeconds", 0.5}, {"backSeconds", 0.5}}});
    holder["children"] = {bar};
    ASSERT_TRUE(s.open({holder}));
    elastic = s.component<ElasticBar>("Canvas/Holder");
  }
  eng::Vec2 size() { return s.node("Canvas/Holder/Bar")->sizeDelta(); }
  UiScene s;
  ElasticBar* elastic = nullptr;
};

TEST_F(UguiElasticTest, StretchesEasingOutThenSpringsBackAndRepeats) {
  elastic->Init();
  EXPECT_FALSE(s.node("Canvas/Holder/Bar")->activeSelf());
  elastic->Move();
  EXPECT_TRUE(s.node("Canvas/Holder/Bar")->activeSelf());
  EXPECT_EQ(size(), (eng::Vec2{10, 20}));
  auto easeOut = [](float u) { return u * (2 - u); };
  s.frames(12);
  // The share comes from the component's own clock, so the expected size does not hang on the
  // exact length of a frame. At 0.4, for example, the curve gives 0.4 * 1.6 = 0.64 and the width
  // is 74.
  float up = elastic->elapsed / 0.5f;  // part of the stretch done
  // Makes sure that the sample lies well inside the stretch, away from both ends.
  ASSERT_GT(up, 0.2f);
  ASSERT_LT(up, 0.8f);
  EXPECT_NEAR(size().x, 10 + 100 * easeOut(up), 1e-3f);
  EXPECT_NEAR(size().y, 20 + 200 * easeOut(up), 1e-3f);
  s.frames(30);
  // One clock covers both halves, so the stretch's 0.5 s is taken off first.
  float back = (elastic->elapsed - 0.5f) / 0.5f;  // part of the spring-back done
  ASSERT_GT(back, 0.2f);
  ASSERT_LT(back, 0.8f);
  EXPECT_NEAR(size().y, 220 - 200 * easeOut(back), 1e-3f);
  s.frames(30);
  // The clock begins again after stretch and spring-back, 1 s together.
  EXPECT_LT(elastic->elapsed, 0.5f);  // a new stretch has begun
  EXPECT_NEAR(size().y, 20 + 200 * easeOut(elastic->elapsed / 0.5f), 1e-3f);
  elastic->stop();
  eng::Vec2 held = size();
  s.seconds(0.2f);
  EXPECT_EQ(size(), held);
}

TEST_F(UguiElasticTest, FilledByHandWithinItsRange) {
  elastic->setMin();
  elastic->grow({30, 50});
  // grow() adds to the present size: 10 + 30 and 20 + 50.
  EXPECT_EQ(size(), (eng::Vec2{40, 70}));
  EXPECT_FALSE(elastic->isMax());
  // Growth past either end is cut off at sizeTo or sizeFrom.
  elastic->grow({500, 500});
  EXPECT_EQ(size(), (eng::Vec2{110, 220}));
  EXPECT_TRUE(elastic->isMax());
  elastic->grow({-1000, -1000});
  EXPECT_EQ(size(), (eng::Vec2{10, 20}));
}

TEST_F(UguiElasticTest, SpringBackStartsAtTheCurrentHeight) {
  elastic->setMax();
  elastic->downStartY();
  // A full bar starts at the very beginning of the spring-back, right after the 0.5 s stretch.
  EXPECT_FLOAT_EQ(elastic->elapsed, 0.5f);
  s.frames(1);
  EXPECT_LT(size().y, 220);
  EXPECT_GT(size().y, 200);  // from the top
  elastic->setMin();
  elastic->grow({0, 100});  // half full
  elastic->downStartY();
  // At height 120 half of the 200 is already missing, so half of the spring-back counts as done:
  // 0.5 + 0.5 * 0.5 = 0.75.
  EXPECT_FLOAT_EQ(elastic->elapsed, 0.75f);
  s.frames(1);
  EXPECT_LT(size().y, 120);  // on its way down from about there
  EXPECT_GT(size().y, 20);
}

TEST(UguiElastic, FlatRangeDoesNotBreakTheSpringBack) {
  UiScene s;
  // Both sizes are the same, so the height range is 0 and the missing share of it cannot be had by
  // a plain division. The holder is its own bar here.
  json holder = plain("Holder", {10, 20}, {{{"type", "ElasticBar"}, {"bar", "Canvas/Holder"},
                                           {"sizeFrom", {10, 20}}, {"sizeTo", {10, 20}},
                                           {"stretchSeconds", 0.5}, {"backSeconds", 0.5}}});
  ASSERT_TRUE(s.open({holder}));
  auto* elastic = s.component<ElasticBar>("Canvas/Holder");
  elastic->setMax();
  elastic->downStartY();
  s.frames(2);
  EXPECT_EQ(s.node("Canvas/Holder")->sizeDelta(), (eng::Vec2{10, 20}));
}

// --- PulsingText ---

TEST(UguiPopupText, ScaleFollowsTheCurveTurnAfterTurn) {
  UiScene s;
  ASSERT_TRUE(s.open({plain("Popup", {300, 80}, {{{"type", "Text"}, {"text", "!"}},
                                                 {{"type", "PulsingText"}, {"textRect", "Canvas/Popup"},
                                                  {"turnSeconds", 1.0},
                                                  {"curve", {{"keys", {{0, 0.5}, {0.5, 2}, {1, 0.5}}}}}}})}));
  // The keys are pairs of time and scale: 0.5 at the start, 2 in the middle, 0.5 at the end of a
  // turn.
  auto* popup = s.component<PulsingText>("Canvas/Popup");
  popup->Init();
  EXPECT_FALSE(s.node("Canvas/Popup")->activeSelf());
  popup->Move();
  EXPECT_TRUE(s.node("Canvas/Popup")->activeSelf());
  // Move sets the first scale of the curve at once, before any frame has run.
  EXPECT_EQ(s.node("Canvas/Popup")->localScale(), (eng::Vec3{0.5f, 0.5f, 0.5f}));
  s.seconds(0.5f);
  EXPECT_NEAR(s.node("Canvas/Popup")->localScale().x, 2, 0.01f);
  // 1.5 s in all is the middle of the second turn, so the scale is at its peak of 2 again.
  s.seconds(1.0f);
  EXPECT_NEAR(s.node("Canvas/Popup")->localScale().y, 2, 0.01f);
}

}  // namespace
}  // namespace ui_test
