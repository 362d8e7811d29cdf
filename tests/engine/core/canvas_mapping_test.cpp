// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas keeps 1334 units of height on any screen, and screen pixels, world units and
// canvas units convert into one another consistently, with the camera anywhere.

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace eng {
namespace {

// Checks the canvas conversions against hand-written values and against real nodes whose world
// positions are mapped back to pixels. The first fixture needs only the static size function. The
// second fills a ScreenMapping from its case and fits a Canvas node to it; the tests then place
// children on that node or convert points through the mapping. Setting node layout against the
// conversion functions shows a disagreement between the two, which a round trip alone would miss.
constexpr float kPixelTolerance = 0.01f;

void expectNear(Vec2 actual, Vec2 expected, float tolerance, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

struct SizeCase {
  int width, height;
  Vec2 canvasSize;
};

class CanvasSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(CanvasSize, MatchesTheHeight) {
  const SizeCase& c = GetParam();
  expectNear(Canvas::sizeFor(c.width, c.height), c.canvasSize, 0.01f, "size");
}

// The width is 1334 * width / height: 1080 x 2400 gives 0.45 * 1334 = 600.3. A height of zero
// cannot be divided by, so that case expects the design size.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasSize,
                         ::testing::Values(SizeCase{750, 1334, {750, 1334}},
                                           SizeCase{375, 667, {750, 1334}},
                                           SizeCase{600, 1334, {600, 1334}},       // narrower
                                           SizeCase{1080, 2400, {600.3f, 1334}},   // tall phone
                                           SizeCase{1536, 2048, {1000.5f, 1334}},  // tablet, wider
                                           SizeCase{1334, 750, {2372.74f, 1334}},  // landscape
                                           SizeCase{750, 0, {750, 1334}}));        // no size yet

struct MappingCase {
  const char* name;
  int width, height;
  Vec2 cameraPosition;
  float orthoSize;
};

// Pixels per world unit are height / (2 * orthoSize): 1334 / 10 = 133.4 for design, 2048 / 18 or
// about 113.8 for wideZoomedOut. The off-centre cameras expose a conversion that leaves out the
// camera position.
const MappingCase kMappings[] = {
    {"design", 750, 1334, {0, 0}, 5},
    {"narrowMovedCamera", 600, 1334, {3, -2}, 5},
    {"wideZoomedOut", 1536, 2048, {-1.5f, 4}, 9},
    {"smallScreen", 320, 480, {0.25f, 0.5f}, 2.5f},
};

class Mapping : public ::testing::TestWithParam<MappingCase> {
 protected:
  void SetUp() override {
    const MappingCase& c = GetParam();
    mapping.screenWidth = c.width;
    mapping.screenHeight = c.height;
    mapping.cameraPosition = c.cameraPosition;
    mapping.orthoSize = c.orthoSize;
    canvas = canvasNode.addComponent<Canvas>();
    // The mapping must be filled in before this call, which fits the canvas to it.
    canvas->fit(mapping);
  }
  /// A child of the canvas pinned to a corner of it (pivot on the corner).
  Node* cornerChild(Vec2 corner) {
    Node* n = canvasNode.createChild("Corner");
    // Full-stretch anchors with no size delta make the child as large as the canvas, so its pivot,
    // and with it its world position, falls on the requested corner; {0.5, 0.5} gives the centre.
    n->setAnchors({0, 0}, {1, 1});
    n->setSizeDelta({0, 0});
    n->setPivot(corner);
    return n;
  }
  Vec2 screenOf(const Node* n) const { return mapping.worldToScreen(n->worldPosition().xy()); }

  ScreenMapping mapping;
  Node canvasNode{"Canvas"};
  Canvas* canvas = nullptr;
};

TEST_P(Mapping, CanvasCoversTheScreen) {
  const MappingCase& c = GetParam();
  expectNear(canvasNode.rectSize(), Canvas::sizeFor(c.width, c.height), 0.01f, "canvas size");
  expectNear(screenOf(cornerChild({0, 0})), {0, 0}, kPixelTolerance, "lower left");
  expectNear(screenOf(cornerChild({1, 1})), {static_cast<float>(c.width), static_cast<float>(c.height)},
             kPixelTolerance, "upper right");
  expectNear(screenOf(cornerChild({0.5f, 0.5f})), {c.width / 2.0f, c.height / 2.0f}, kPixelTolerance,
             "centre");
}

TEST_P(Mapping, CanvasPointsLandWhereTheConversionsSay) {
  for (Vec2 p : {Vec2{0, 0}, Vec2{120, -300}, Vec2{-375, 667}, Vec2{10.5f, 0.25f}}) {
    // The anchors stay at their defaults, so p counts from the canvas centre. On smallScreen a
    // canvas unit is 480 / 1334, about 0.36 pixels, which puts (120, -300) near (203.2, 132).
    Node* n = canvasNode.createChild("Point");
    n->setAnchoredPosition(p);
    expectNear(screenOf(n), Canvas::canvasToScreen(mapping, p), kPixelTolerance, "canvas to screen");
    expectNear(Canvas::screenToCanvas(mapping, screenOf(n)), p, 0.01f, "screen to canvas");
  }
}

TEST_P(Mapping, ConversionsRoundTrip) {
  const MappingCase& c = GetParam();
  for (Vec2 s : {Vec2{0, 0}, Vec2{static_cast<float>(c.width), static_cast<float>(c.height)},
                 Vec2{17, 401}, Vec2{c.width / 2.0f, c.height / 2.0f}}) {
    expectNear(mapping.worldToScreen(mapping.screenToWorld(s)), s, kPixelTolerance, "via world");
    expectNear(Canvas::canvasToScreen(mapping, Canvas::screenToCanvas(mapping, s)), s, kPixelTolerance,
               "via canvas");
  }
  // The screen's centre is where the camera looks; its height spans twice the ortho size.
  expectNear(mapping.screenToWorld({c.width / 2.0f, c.height / 2.0f}), c.cameraPosition, 1e-4f, "centre");
  Vec2 bottom = mapping.screenToWorld({0, 0}), top = mapping.screenToWorld({0, static_cast<float>(c.height)});
  EXPECT_NEAR(top.y - bottom.y, 2 * c.orthoSize, 1e-4f);
}

TEST_P(Mapping, RendererPixelsAreScreenPixelsUpsideDown) {
  const MappingCase& c = GetParam();
  Mat4 toRenderer = mapping.worldToRenderer();
  // Screen y counts up from the bottom and renderer y down from the top, so on smallScreen (33,
  // 250) becomes (33, 480 - 250) = (33, 230).
  for (Vec2 s : {Vec2{0, 0}, Vec2{33, 250}}) {
    Vec2 world = mapping.screenToWorld(s);
    Vec2 renderer = toRenderer.transformPoint({world.x, world.y, 0}).xy();
    expectNear(renderer, {s.x, c.height - s.y}, kPixelTolerance, "renderer");
    expectNear(mapping.rendererToScreen(renderer), s, kPixelTolerance, "back to screen");
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, Mapping, ::testing::ValuesIn(kMappings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
