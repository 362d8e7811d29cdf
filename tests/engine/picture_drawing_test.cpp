// SPDX-License-Identifier: GPL-3.0-or-later
// A picture lands where its node says, texel for texel, whichever way the renderer draws it:
// rectangle copies (upright, mirrored, turned in the screen's plane, cut by a rectangular mask
// or the screen's edge) and triangles (turned in 3D, cut by a turned mask, or turned in the
// screen's plane near its texture's size, where triangles cost less). And a solid picture
// over most of the screen shows no seam at the screen sizes of common phones and desktops.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/image/picture.h"
#include "engine/ui/graphic_walk.h"
#include "engine/ui/raw_image.h"
#include "tests/engine/headless_engine.h"

namespace eng {
namespace {

// 8 x 6 checks of 20 x 20 texels, each check its own colour. Drawn at 200 x 150 a texel is
// 1.25 pixels: SDL places cut pieces to the nearest texel, which stays within rounding.
constexpr int kCheck = 20, kChecksX = 8, kChecksY = 6;

std::uint8_t checkRed(int cx) { return static_cast<std::uint8_t>(30 + cx * 28); }
std::uint8_t checkGreen(int cy) { return static_cast<std::uint8_t>(30 + cy * 40); }
constexpr std::uint8_t kCheckBlue = 210;

Picture checks() {
  Picture p{kCheck * kChecksX, kCheck * kChecksY, {}};
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) p.rgb.insert(p.rgb.end(), {checkRed(x / kCheck), checkGreen(y / kCheck), kCheckBlue});
  }
  return p;
}

const std::uint8_t* pixelAt(const Picture& p, int x, int y) { return &p.rgb[(std::size_t(y) * p.width + x) * 3]; }

struct DrawCase {
  const char* name;
  Vec2 size;      // canvas units = pixels at the design size
  Vec2 position;  // from the screen's centre
  Vec3 euler;
  Vec3 scale;
  bool masked = false;      // inside a 150 x 100 window at the centre
  float maskTurn = 0;       // the window's turn, degrees
};

class PictureDrawingTest : public testing::TestWithParam<DrawCase> {};

TEST_P(PictureDrawingTest, EveryPixelShowsTheTexelUnderIt) {
  const DrawCase& c = GetParam();
  test::HeadlessEngine h;
  nlohmann::json picture = {{"name", "Picture"}, {"size", {c.size.x, c.size.y}},
                            {"pos", {c.position.x, c.position.y}}, {"components", {{{"type", "RawImage"}}}}};
  nlohmann::json window = {{"name", "Window"}, {"size", {150, 100}}, {"components", {{{"type", "Mask"}}}},
                           {"children", {picture}}};
  nlohmann::json canvas = {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}},
                           {"children", {c.masked ? window : picture}}};
  ASSERT_TRUE(h.open(nlohmann::json::array({canvas})));
  Node* window_ = h.find("Canvas/Window");
  if (window_) window_->setLocalEulerAngles({0, 0, c.maskTurn});
  Node* n = h.find(c.masked ? "Canvas/Window/Picture" : "Canvas/Picture");
  n->setLocalEulerAngles(c.euler);
  n->setLocalScale(c.scale);
  n->getComponent<RawImage>()->setPicture(checks());
  h.frames(1);
  Picture frame = h.engine.drawAndReadBack();

  ScreenMapping mapping = currentMapping(h.engine.runtime().scenes, frame.width, frame.height);
  auto corners = rectPolygon(n, mapping.worldToRenderer() * n->worldMatrix());
  std::vector<Vec2> mask = window_ ? rectPolygon(window_, mapping.worldToRenderer() * window_->worldMatrix())
                                   : std::vector<Vec2>{};
  // Screen point = p0 + s (p1 - p0) + t (p3 - p0); s runs along the texture's rows, t up its columns.
  Vec2 p0 = corners[0], a = corners[1] - p0, b = corners[3] - p0;
  float det = a.x * b.y - a.y * b.x;
  ASSERT_GT(std::fabs(det), 1.0f);
  float pixelsPerS = a.length(), pixelsPerT = b.length();
  float texelS = pixelsPerS / (kCheck * kChecksX), texelT = pixelsPerT / (kCheck * kChecksY);
  auto insideMask = [&](Vec2 p, float margin) {
    if (mask.empty()) return true;
    // Inside when on the same side of every edge, at least margin pixels in (either winding).
    float lowest = 1e9f, highest = -1e9f;
    for (size_t i = 0; i < mask.size(); ++i) {
      Vec2 e = mask[(i + 1) % mask.size()] - mask[i], d = p - mask[i];
      float side = (e.x * d.y - e.y * d.x) / e.length();
      lowest = std::min(lowest, side);
      highest = std::max(highest, side);
    }
    return lowest >= margin || highest <= -margin;
  };
  int checked = 0, wrong = 0, leaked = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      Vec2 d = Vec2{x + 0.5f, y + 0.5f} - p0;
      float s = (d.x * b.y - d.y * b.x) / det, t = (a.x * d.y - a.y * d.x) / det;
      if (s < 0 || s > 1 || t < 0 || t > 1) continue;
      // Leave out pixels within 1.5 pixels of an edge of the picture, or of a check and the
      // half texel either side that smooth enlarging blends.
      float tx = s * kCheck * kChecksX, ty = (1 - t) * kCheck * kChecksY;
      float edgeS = std::min(s, 1 - s) * pixelsPerS, edgeT = std::min(t, 1 - t) * pixelsPerT;
      float checkS = std::fabs(std::remainder(tx, kCheck)) * texelS;
      float checkT = std::fabs(std::remainder(ty, kCheck)) * texelT;
      if (std::min(edgeS, edgeT) < 1.5f || checkS < 1.5f + 0.5f * texelS || checkT < 1.5f + 0.5f * texelT) continue;
      const std::uint8_t* px = pixelAt(frame, x, y);
      if (!insideMask({x + 0.5f, y + 0.5f}, 1.5f)) {
        if (!insideMask({x + 0.5f, y + 0.5f}, -1.5f) && std::abs(px[2] - kCheckBlue) <= 4) ++leaked;
        continue;
      }
      ++checked;
      int cx = static_cast<int>(tx) / kCheck, cy = static_cast<int>(ty) / kCheck;
      if (std::abs(px[0] - checkRed(cx)) > 4 || std::abs(px[1] - checkGreen(cy)) > 4 ||
          std::abs(px[2] - kCheckBlue) > 4) {
        ++wrong;
      }
    }
  }
  EXPECT_GT(checked, 100);
  EXPECT_EQ(wrong, 0) << "of " << checked;
  EXPECT_EQ(leaked, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PictureDrawingTest,
    testing::Values(
        DrawCase{"Upright", {200, 150}, {0.4f, 0.6f}, {0, 0, 0}, {1, 1, 1}},
        DrawCase{"UprightShrunk", {80, 60}, {-100.3f, 40.2f}, {0, 0, 0}, {1, 1, 1}},
        DrawCase{"Mirrored", {200, 150}, {10, -30}, {0, 0, 0}, {-1, 1, 1}},
        DrawCase{"Upturned", {200, 150}, {10, -30}, {0, 0, 0}, {1, -1, 1}},
        DrawCase{"HalfTurn", {200, 150}, {10, -30}, {0, 0, 180}, {1, 1, 1}},
        DrawCase{"QuarterTurn", {200, 150}, {0, 0}, {0, 0, 90}, {1, 1, 1}},
        DrawCase{"ThreeQuarterTurnMirrored", {200, 150}, {0, 0}, {0, 0, 270}, {-1, 1, 1}},
        DrawCase{"TurnedThirtyDegrees", {200, 150}, {0, 0}, {0, 0, 30}, {1, 1, 1}},
        DrawCase{"TurnedAtItsOwnSize", {160, 120}, {-50.5f, 20.25f}, {0, 0, 50}, {1, 1, 1}},
        DrawCase{"TurnedShrunk", {80, 60}, {30, 40}, {0, 0, 20}, {1, 1, 1}},
        DrawCase{"TurnedIn3D", {200, 150}, {0, 0}, {40, 30, 10}, {1, 1, 1}},
        DrawCase{"LargeTurnedIn3D", {700, 1000}, {0, 0}, {0, 35, 0}, {1, 1, 1}},
        DrawCase{"AcrossTheLeftEdge", {400, 300}, {-375, 0}, {0, 0, 0}, {1, 1, 1}},
        DrawCase{"LargerThanTheScreen", {1600, 2400}, {30.5f, -10.25f}, {0, 0, 0}, {1, 1, 1}},
        DrawCase{"InAWindow", {200, 150}, {20, 10}, {0, 0, 0}, {1, 1, 1}, true},
        DrawCase{"TurnedInAWindow", {200, 150}, {20, 10}, {0, 0, 20}, {1, 1, 1}, true},
        DrawCase{"InATurnedWindow", {200, 150}, {20, 10}, {0, 0, 0}, {1, 1, 1}, true, 25}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain colour turned in the screen's plane, like the sky behind the flight: over the whole
// screen it must fill every pixel, and a smaller one only its own square.
TEST(PlainColour, FillsWhatItCoversAtAnyTurn) {
  const struct {
    const char* name;
    float side;  // canvas units = pixels at the design size
    float turn;  // degrees
    bool coversTheScreen;
  } cases[] = {{"upright sky", 4000, 0, true},        {"sky turned 30 degrees", 4000, 30, true},
               {"sky turned 200 degrees", 4000, 200, true}, {"sky a quarter turned", 1600, 90, true},
               {"small square turned", 300, 30, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::HeadlessEngine h;
    nlohmann::json colour = {{"name", "Colour"}, {"size", {c.side, c.side}},
                             {"components", {{{"type", "Image"}, {"color", {0.2, 0.4, 0.8, 1}}}}}};
    nlohmann::json canvas = {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", {colour}}};
    ASSERT_TRUE(h.open(nlohmann::json::array({canvas})));
    h.find("Canvas/Colour")->setLocalEulerAngles({0, 0, c.turn});
    h.frames(1);
    const Picture frame = h.engine.drawAndReadBack();
    auto isColour = [&](int x, int y) {
      const std::uint8_t* px = pixelAt(frame, x, y);
      return std::abs(px[0] - 51) <= 2 && std::abs(px[1] - 102) <= 2 && std::abs(px[2] - 204) <= 2;
    };
    int off = 0;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) off += isColour(x, y) ? 0 : 1;
    }
    EXPECT_TRUE(isColour(frame.width / 2, frame.height / 2));
    if (c.coversTheScreen) {
      EXPECT_EQ(off, 0);
    } else {
      EXPECT_FALSE(isColour(0, 0));
      // The turned square's area, within its edge pixels.
      EXPECT_NEAR(frame.width * frame.height - off, c.side * c.side, 4 * 4 * c.side);
    }
  }
}

// The full picture of the book's detail window once showed a line across it at 1080 x 2400.
struct ScreenSize {
  const char* name;
  int width, height;
  Vec3 euler;  // a slight turn in 3D sends the picture to the triangle path
};

class SeamTest : public testing::TestWithParam<ScreenSize> {};

TEST_P(SeamTest, ASolidPictureOverMostOfTheScreenIsSolid) {
  const ScreenSize& c = GetParam();
  test::HeadlessEngine h(c.width, c.height);
  ASSERT_TRUE(h.open(nlohmann::json::parse(R"([{"name": "Canvas", "components": [{"type": "Canvas"}],
      "children": [{"name": "Picture", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-41.3, -67.7],
                    "pos": [0.37, -0.21], "components": [{"type": "RawImage"}]}]}])")));
  Picture solid{520, 520, {}};
  for (int i = 0; i < 520 * 520; ++i) solid.rgb.insert(solid.rgb.end(), {240, 120, 40});
  Node* n = h.find("Canvas/Picture");
  n->setLocalEulerAngles(c.euler);
  n->getComponent<RawImage>()->setPicture(solid);
  h.frames(1);
  Picture frame = h.engine.drawAndReadBack();
  ASSERT_EQ(frame.width, c.width);
  ScreenMapping mapping = currentMapping(h.engine.runtime().scenes, frame.width, frame.height);
  auto corners = rectPolygon(n, mapping.worldToRenderer() * n->worldMatrix());
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (Vec2 p : corners) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // Three pixels in from the bounds (a slight 3D turn leans the edges by a pixel or two).
  int off = 0, inside = 0;
  for (int y = static_cast<int>(y0) + 3; y < static_cast<int>(y1) - 3; ++y) {
    for (int x = static_cast<int>(x0) + 3; x < static_cast<int>(x1) - 3; ++x) {
      const std::uint8_t* px = pixelAt(frame, x, y);
      ++inside;
      if (std::abs(px[0] - 240) > 3 || std::abs(px[1] - 120) > 3 || std::abs(px[2] - 40) > 3) ++off;
    }
  }
  EXPECT_GT(inside, c.width * c.height / 2);
  EXPECT_EQ(off, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SeamTest,
    testing::Values(ScreenSize{"Phone1080x2400", 1080, 2400, {}}, ScreenSize{"Phone1080x1920", 1080, 1920, {}},
                    ScreenSize{"Phone720x1280", 720, 1280, {}}, ScreenSize{"Phone1440x3200", 1440, 3200, {}},
                    ScreenSize{"Tablet1536x2048", 1536, 2048, {}}, ScreenSize{"Desktop1920x1080", 1920, 1080, {}},
                    ScreenSize{"Desktop1366x768", 1366, 768, {}},
                    ScreenSize{"Phone1080x2400Triangles", 1080, 2400, {0.4f, 0.3f, 0}},
                    ScreenSize{"Desktop1366x768Triangles", 1366, 768, {0.4f, 0.3f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
