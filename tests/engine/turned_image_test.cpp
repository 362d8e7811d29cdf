// SPDX-License-Identifier: GPL-3.0-or-later
// Images drawn turned by quarter turns or mirrored land the right way round: the software
// renderer's own shortcut for axis-aligned quads must not get a turned texture wrong.

#include <gtest/gtest.h>

#include <array>

#include "engine/core/transform3d.h"
#include "engine/image/picture.h"
#include "engine/ui/raw_image.h"
#include "tests/engine/headless_engine.h"

namespace eng {
namespace {

struct TurnCase {
  const char* name;
  Vec3 euler;
  Vec3 scale;
};

class TurnedImageTest : public testing::TestWithParam<TurnCase> {};

bool isWhite(const Picture& p, Vec2 fromCentre) {
  int x = p.width / 2 + static_cast<int>(std::lround(fromCentre.x));
  int y = p.height / 2 - static_cast<int>(std::lround(fromCentre.y));
  const std::uint8_t* px = &p.rgb[(std::size_t(y) * p.width + x) * 3];
  return px[0] > 200 && px[1] > 200 && px[2] > 200;
}

TEST_P(TurnedImageTest, TheArrowTurnsWithTheNode) {
  const TurnCase& c = GetParam();
  test::HeadlessEngine h;
  // The back button, 200 units = 200 pixels: a white arrow pointing left on an orange disc.
  ASSERT_TRUE(h.open(nlohmann::json::parse(R"([{"name": "Canvas", "components": [{"type": "Canvas"}],
      "children": [{"name": "Arrow", "size": [200, 200],
                    "components": [{"type": "Image", "sprite": "ui/button_back"}]}]}])")));
  Node* n = h.find("Canvas/Arrow");
  n->setLocalEulerAngles(c.euler);
  n->setLocalScale(c.scale);
  h.frames(1);
  Picture frame = h.engine.drawAndReadBack();
  // A point inside the arrow's head, and one beside its shaft, carried along with the node.
  Quat turn = Quat::fromEulerDegrees(c.euler);
  auto placed = [&](Vec2 p) { return turn.rotate({p.x * c.scale.x, p.y * c.scale.y, 0}).xy(); };
  EXPECT_TRUE(isWhite(frame, placed({-15, 15})));
  EXPECT_FALSE(isWhite(frame, placed({26, 30})));
}

INSTANTIATE_TEST_SUITE_P(
    Turns, TurnedImageTest,
    testing::Values(TurnCase{"Straight", {0, 0, 0}, {1, 1, 1}}, TurnCase{"QuarterTurn", {0, 0, 90}, {1, 1, 1}},
                    TurnCase{"HalfTurn", {0, 0, 180}, {1, 1, 1}},
                    TurnCase{"ThreeQuarterTurn", {0, 0, 270}, {1, 1, 1}},
                    TurnCase{"Mirrored", {0, 0, 0}, {-1, 1, 1}}, TurnCase{"EighthTurn", {0, 0, 45}, {1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture as large as the screen, drawn over all of it: the software rasteriser overflowed on
// triangles this large (and crashed); every pixel must come out in the picture's colour.
TEST(LargeImageTest, APictureAsLargeAsTheScreenFillsItEvenly) {
  test::HeadlessEngine h;
  ASSERT_TRUE(h.open(nlohmann::json::parse(R"([{"name": "Canvas", "components": [{"type": "Canvas"}],
      "children": [{"name": "Cover", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
                    "components": [{"type": "RawImage"}]}]}])")));
  Picture green{750, 1334, {}};
  for (int i = 0; i < 750 * 1334; ++i) green.rgb.insert(green.rgb.end(), {30, 200, 60});
  h.find("Canvas/Cover")->getComponent<RawImage>()->setPicture(green);
  h.frames(1);
  Picture frame = h.engine.drawAndReadBack();
  int off = 0;
  for (int y = 0; y < frame.height; y += 7) {
    for (int x = 0; x < frame.width; x += 7) {
      const std::uint8_t* px = &frame.rgb[(std::size_t(y) * frame.width + x) * 3];
      if (std::abs(px[0] - 30) > 8 || std::abs(px[1] - 200) > 8 || std::abs(px[2] - 60) > 8) ++off;
    }
  }
  EXPECT_EQ(off, 0);
}

// A small picture scaled far past the screen's edges is cut to the texels in view before it is
// scaled; what shows must sit where the whole picture would put it. The picture: red, yellow,
// blue and white quarters, meeting at the node's centre.
TEST(LargeImageTest, APictureScaledPastTheScreensEdgesShowsItsPartInPlace) {
  test::HeadlessEngine h;
  ASSERT_TRUE(h.open(nlohmann::json::parse(R"([{"name": "Canvas", "components": [{"type": "Canvas"}],
      "children": [{"name": "Quarters", "size": [1600, 1600], "pos": [200, 0],
                    "components": [{"type": "RawImage"}]}]}])")));
  Picture quarters{64, 64, {}};
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool right = x >= 32, bottom = y >= 32;
      const std::uint8_t on = 255, off = 0;
      quarters.rgb.insert(quarters.rgb.end(), {!bottom || right ? on : off, right ? on : off, bottom ? on : off});
    }
  }
  h.find("Canvas/Quarters")->getComponent<RawImage>()->setPicture(quarters);
  h.frames(1);
  Picture frame = h.engine.drawAndReadBack();
  auto at = [&](int x, int y) {
    const std::uint8_t* px = &frame.rgb[(std::size_t(y) * frame.width + x) * 3];
    return std::array<int, 3>{px[0], px[1], px[2]};
  };
  // The centre lands at 375 + 200 = 575 across and in the middle of the 1334 rows.
  EXPECT_EQ(at(300, 300), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(at(700, 300), (std::array<int, 3>{255, 255, 0}));
  EXPECT_EQ(at(300, 1000), (std::array<int, 3>{0, 0, 255}));
  EXPECT_EQ(at(700, 1000), (std::array<int, 3>{255, 255, 255}));
  // Where red turns to yellow, and red to blue: at the centre, to a pixel or two.
  int edge = 0;
  for (int x = 300; x < 700 && !edge; ++x) edge = at(x, 300)[1] >= 128 ? x : 0;
  EXPECT_NEAR(edge, 575, 2);
  int rows = 0;
  for (int y = 300; y < 1000 && !rows; ++y) rows = at(300, y)[2] >= 128 ? y : 0;
  EXPECT_NEAR(rows, 667, 2);
}

}  // namespace
}  // namespace eng
