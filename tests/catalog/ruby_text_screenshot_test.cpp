// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn reading: ink above the kanji it belongs to and nowhere above the kana before them.
// The frame is kept as ruby_text_asteroid.png in the test temp folder for a look.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/image/picture.h"
#include "tests/catalog/ruby_scene.h"

namespace {

using ruby_test::RubyScene;

/// Pixels darker than mid-grey inside the rectangle between two renderer points.
int inkBetween(const eng::Picture& p, eng::Vec2 a, eng::Vec2 b) {
  int x0 = std::clamp(static_cast<int>(std::min(a.x, b.x)), 0, p.width);
  int x1 = std::clamp(static_cast<int>(std::max(a.x, b.x)), 0, p.width);
  int y0 = std::clamp(static_cast<int>(std::min(a.y, b.y)), 0, p.height);
  int y1 = std::clamp(static_cast<int>(std::max(a.y, b.y)), 0, p.height);
  int ink = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::uint8_t* px = &p.rgb[(static_cast<size_t>(y) * p.width + x) * 3];
      ink += (px[0] + px[1] + px[2]) / 3 < 128;
    }
  }
  return ink;
}

bool savePng(const std::filesystem::path& path, const eng::Picture& p) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(p.rgb.data()), p.width,
                                                      p.height, 24, p.width * 3, SDL_PIXELFORMAT_RGB24);
  if (!s) return false;
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  return rc == 0;
}

TEST(RubyTextPicture, TheReadingIsDrawnOverTheKanjiOnly) {
  RubyScene scene;
  ASSERT_TRUE(scene.open("ごつごつ[小惑星:しょうわくせい]"));
  eng::Picture frame = scene.headless.engine.drawAndReadBack();
  ASSERT_TRUE(frame.isValid());
  EXPECT_TRUE(savePng(std::filesystem::path(PLOMET_TEST_PICTURES) / "ruby_text_asteroid.png", frame));

  // The band the reading occupies: a line of the label's size around the label's centre.
  eng::Node* label = scene.labels().at(0);
  float labelY = label->localPosition().y;
  float half = static_cast<float>(label->getComponent<eng::Text>()->fontSize) * 0.6f;
  auto band = [&](int first, int last) {
    eng::Vec2 lo{1e9f, 0}, hi{-1e9f, 0};
    for (const eng::GlyphQuad& g : scene.text().glyphs()) {
      if (g.index < first || g.index > last) continue;
      lo.x = std::min(lo.x, g.min.x);
      hi.x = std::max(hi.x, g.max.x);
    }
    return inkBetween(frame, scene.pixelOf({lo.x, labelY - half}), scene.pixelOf({hi.x, labelY + half}));
  };
  EXPECT_GT(band(4, 6), 40) << "no reading over 小惑星";
  EXPECT_EQ(band(0, 2), 0) << "ink over ごつご";

  // And the reading stands clear of the kanji below it.
  eng::Vec2 kanji = scene.spanCentre(4, 6);
  EXPECT_GT(labelY - half, kanji.y);
}

}  // namespace
