// SPDX-License-Identifier: GPL-3.0-or-later
// What an opaque window drawn later hides wholly is not drawn at all; anything that may show
// (across the window's edge or its rounded corner, drawn over it, or under a window that is
// tinted see-through, cut by a mask or turned) is drawn as before.

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/headless_engine.h"

namespace eng {
namespace {

struct CoverCase {
  const char* name;
  Vec2 position;        // of a 40 x 40 plain square, from the screen's centre
  bool drawnAfter;      // the square is the window's later sibling
  float windowAlpha;
  float windowTurn;     // degrees about z
  bool windowMasked;    // inside a mask as large as the screen
  bool expectDrawn;
};

class HiddenUnderCoverTest : public testing::TestWithParam<CoverCase> {};

TEST_P(HiddenUnderCoverTest, OnlyWhatTheWindowWhollyHidesIsLeftOut) {
  const CoverCase& c = GetParam();
  test::HeadlessEngine h;
  nlohmann::json square = {{"name", "Square"}, {"size", {40, 40}}, {"pos", {c.position.x, c.position.y}},
                           {"components", {{{"type", "Image"}, {"color", "#ff0000"}}}}};
  nlohmann::json window = {{"name", "Window"}, {"size", {660, 780}}, {"rot", {0, 0, c.windowTurn}},
                           {"components", {{{"type", "Image"}, {"sprite", "book/window_detail"}}}}};
  window["components"][0]["color"] = c.windowAlpha < 1 ? "#ffffff80" : "#ffffff";
  nlohmann::json children = c.drawnAfter ? nlohmann::json::array({window, square}) : nlohmann::json::array({square, window});
  nlohmann::json holder = {{"name", "Holder"}, {"size", {750, 1334}}, {"children", children}};
  if (c.windowMasked) holder["components"] = {{{"type", "Mask"}}};
  ASSERT_TRUE(h.open(nlohmann::json::array(
      {{{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", {holder}}}})));
  h.frames(1);
  for (int i = 0; i < 3; ++i) h.engine.draw();  // the window's raster is made

  int squares = 0;
  h.engine.renderer().onDraw = [&](SDL_Texture* texture, const ScreenVertex* v, int count, SDL_Rect) {
    if (!texture && count == 4 && v[0].color.r > 0.9f && v[0].color.g < 0.1f) ++squares;
  };
  h.engine.draw();
  h.engine.renderer().onDraw = nullptr;
  EXPECT_EQ(squares, c.expectDrawn ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenUnderCoverTest,
    testing::Values(CoverCase{"UnderTheMiddle", {0, 0}, false, 1, 0, false, false},
                    CoverCase{"UnderTheMiddleNearItsEdge", {-270, 300}, false, 1, 0, false, false},
                    CoverCase{"AcrossTheEdge", {330, 0}, false, 1, 0, false, true},
                    CoverCase{"InTheRoundedCorner", {-309, 369}, false, 1, 0, false, true},
                    CoverCase{"DrawnOverTheWindow", {0, 0}, true, 1, 0, false, true},
                    CoverCase{"UnderASeeThroughWindow", {0, 0}, false, 0.5f, 0, false, true},
                    CoverCase{"UnderATurnedWindow", {0, 0}, false, 1, 10, false, true},
                    CoverCase{"UnderAMaskedWindow", {0, 0}, false, 1, 0, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
