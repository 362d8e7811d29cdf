// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures are drawn from textures of exactly the size they are shown at once that size has
// settled, so that no frame scales them: a sprite gets a raster of that size (its art
// stretched where the node's aspect differs from the art's), a photograph a copy scaled once.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/image/picture.h"
#include "engine/render/sprite.h"
#include "engine/ui/raw_image.h"
#include "tests/engine/headless_engine.h"

namespace eng {
namespace {

// The texture and drawn size of the polygon the renderer was last given.
struct LastDrawn {
  SDL_Texture* texture = nullptr;
  Vec2 size;
};

void watch(Renderer& renderer, LastDrawn& last) {
  renderer.onDraw = [&last](SDL_Texture* t, const ScreenVertex* v, int count, SDL_Rect) {
    if (count != 4) return;
    last.texture = t;
    last.size = {(v[1].position - v[0].position).length(), (v[3].position - v[0].position).length()};
  };
}

struct SizeCase {
  const char* name;
  Vec2 size;      // canvas units, one a pixel on the design-sized screen
  Vec2 position;  // fractional, so the picture sits across pixels
  float turn;     // degrees about z
};

class DrawnSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(DrawnSizeTest, ASpriteDrawnAtASettledSizeIsDrawnFromATextureOfExactlyThatSize) {
  const SizeCase& c = GetParam();
  test::HeadlessEngine h;
  ASSERT_TRUE(h.open(nlohmann::json::parse(R"([{"name": "Canvas", "components": [{"type": "Canvas"}],
      "children": [{"name": "Button", "components": [{"type": "Image", "sprite": "ui/button_back"}]}]}])")));
  Node* n = h.find("Canvas/Button");
  LastDrawn last;
  watch(h.engine.renderer(), last);
  // First drawn at another size, so that the settled size is not simply the first raster.
  n->setSizeDelta({40, 40});
  h.frames(1);
  h.engine.draw();
  n->setSizeDelta(c.size);
  n->setAnchoredPosition(c.position);
  n->setLocalEulerAngles({0, 0, c.turn});
  h.frames(1);
  for (int i = 0; i < Sprite::kSettleDraws; ++i) h.engine.draw();
  ASSERT_TRUE(last.texture);
  int w = 0, h2 = 0;
  SDL_QueryTexture(last.texture, nullptr, nullptr, &w, &h2);
  EXPECT_EQ(w, static_cast<int>(std::lround(last.size.x)));
  EXPECT_EQ(h2, static_cast<int>(std::lround(last.size.y)));
  EXPECT_NEAR(last.size.x, c.size.x, 0.01f);
  EXPECT_NEAR(last.size.y, c.size.y, 0.01f);
  h.engine.renderer().onDraw = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Sizes, DrawnSizeTest,
                         testing::Values(SizeCase{"Native", {200, 200}, {0, 0}, 0},
                                         SizeCase{"SmallBetweenPixels", {61, 61}, {10.3f, -20.7f}, 0},
                                         SizeCase{"StretchedWide", {300, 80}, {0.5f, 0.5f}, 0},
                                         SizeCase{"Turned", {90, 90}, {100, 100}, 30},
                                         SizeCase{"LargerThanTheScreensWidth", {900, 900}, {0, 0}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Stretched to the node, the art's left half stays left and its right half right.
TEST(DrawnSizeStretchTest, ArtDrawnAtAnotherAspectIsStretchedNotCropped) {
  test::HeadlessEngine h;
  ASSERT_TRUE(h.open(nlohmann::json::parse(R"([{"name": "Canvas", "components": [{"type": "Canvas"}],
      "children": [{"name": "Button", "size": [600, 200],
                    "components": [{"type": "Image", "sprite": "ui/button_back"}]}]}])")));
  h.frames(1);
  for (int i = 0; i < Sprite::kSettleDraws; ++i) h.engine.draw();
  Picture frame = h.engine.drawAndReadBack();
  // The round button fills the 600 × 200 rect: its outline's dark left and right ends lie near
  // the rect's ends, not 200 pixels in, where an uncut square raster would put them.
  auto dark = [&](int x) {
    const std::uint8_t* px = &frame.rgb[(std::size_t(frame.height / 2) * frame.width + x) * 3];
    return px[0] < 90 && px[1] < 90 && px[2] < 110;
  };
  const int left = frame.width / 2 - 300, right = frame.width / 2 + 300;
  bool outlineNearLeftEnd = false, outlineNearRightEnd = false;
  for (int x = left; x < left + 30; ++x) outlineNearLeftEnd = outlineNearLeftEnd || dark(x);
  for (int x = right - 30; x < right; ++x) outlineNearRightEnd = outlineNearRightEnd || dark(x);
  EXPECT_TRUE(outlineNearLeftEnd);
  EXPECT_TRUE(outlineNearRightEnd);
}

// A photograph shown at a size of its own (a thumbnail in a cell a little smaller than it) is
// scaled once to that size; before the size settles it is drawn from the picture as it is.
TEST(DrawnSizePictureTest, APictureShownAtASettledSizeIsScaledOnceToIt) {
  test::HeadlessEngine h;
  ASSERT_TRUE(h.open(nlohmann::json::parse(R"([{"name": "Canvas", "components": [{"type": "Canvas"}],
      "children": [{"name": "Thumbnail", "size": [200, 200], "components": [{"type": "RawImage"}]}]}])")));
  Picture picture{210, 210, {}};
  for (int i = 0; i < 210 * 210; ++i) picture.rgb.insert(picture.rgb.end(), {200, 40, 40});
  h.find("Canvas/Thumbnail")->getComponent<RawImage>()->setPicture(picture);
  LastDrawn last;
  watch(h.engine.renderer(), last);
  h.frames(1);
  auto textureWidth = [&] {
    int w = 0;
    SDL_QueryTexture(last.texture, nullptr, nullptr, &w, nullptr);
    return w;
  };
  h.engine.draw();
  EXPECT_EQ(textureWidth(), 210);
  for (int i = 1; i < Sprite::kSettleDraws; ++i) h.engine.draw();
  EXPECT_EQ(textureWidth(), 200);
  Picture frame = h.engine.drawAndReadBack();
  const std::uint8_t* centre = &frame.rgb[(std::size_t(frame.height / 2) * frame.width + frame.width / 2) * 3];
  EXPECT_NEAR(centre[0], 200, 2);
  EXPECT_NEAR(centre[1], 40, 2);
  h.engine.renderer().onDraw = nullptr;
}

}  // namespace
}  // namespace eng
