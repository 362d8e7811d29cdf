// SPDX-License-Identifier: GPL-3.0-or-later
// Screen geometry: the banner-aware body layout, the record a scene builds from its screen,
// camera, canvas and banner, the conversions between pixels, canvas units and world units
// (checked against where the engine really places things), the way out of the play field, the
// tap effect and the space objects' sounds.

#include "frame/screen_info.h"

#include <gtest/gtest.h>

#include "frame/screen_geometry.h"
#include "engine/audio/audio_system.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/resources.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/canvas.h"
#include "services/ad_pacer.h"
#include "sound/audio_source_node.h"
#include "sound/sound_player.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"

namespace {

using eng::Vec2;
using eng::Vec3;

// The layout functions are tried on bare nodes and the way out of the field on a hand-filled
// record, while the rest needs a running engine. For that, GeometryEngine loads a tiny scene at a
// chosen screen size and runs a frame, and makeScreenInfo then builds the record from its camera,
// canvas and ad client. The record is a snapshot, so a test sets the banner before building it.
// Results are compared with the engine's own mapping and node positions, not just with fixed
// numbers.
constexpr float kEps = 1e-3f;

// Checks each component on its own, without stopping the test, so one failure does not hide
// another.
void expectNear(Vec2 actual, Vec2 expected, float eps = kEps) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
}

void expectNear(Vec3 actual, Vec3 expected, float eps = kEps) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

// --- body layout ---

struct LayoutCase {
  // Becomes part of the test's name, where GoogleTest takes only letters, digits and underscores.
  const char* name;
  float cnvW;
  float adSize;  // canvas units
  Vec2 bodySize;
  Vec3 bodyScale;
};

// The body starts with a scale the layout must either replace or leave alone.
constexpr Vec3 kPriorScale{0.5f, 0.5f, 1};

class GameBodyLayout : public ::testing::TestWithParam<LayoutCase> {};

// A canvas narrower than 750 keeps the body 750 wide and shrinks it by cnvW / 750; a wider one
// widens the body and leaves its scale alone. The banner comes off the height before that is
// divided by the shrink, so that the scaled body still fills the space left over.
TEST_P(GameBodyLayout, ShortensTheBodyByTheBanner) {
  const LayoutCase& c = GetParam();
  eng::Node body("panelBody"), ad("panelAd");
  body.setLocalScale(kPriorScale);
  Vec2 design = ScreenGeometry::fitGameBody(&body, &ad, c.cnvW, c.adSize);
  // The returned design size is the same for every canvas and banner; it is not the fitted size.
  EXPECT_EQ(design, (Vec2{750, 1334}));
  expectNear(body.sizeDelta(), c.bodySize);
  expectNear(body.localScale(), c.bodyScale);
  EXPECT_EQ(ad.sizeDelta(), (Vec2{0, c.adSize}));
}

// For narrow600 the scale is 600 / 750 = 0.8 and the height (1334 - 120) / 0.8 = 1517.5, which
// shows as 1214 once scaled. At exactly 750 the prior scale must survive, so the limit itself does
// not count as narrow.
INSTANTIATE_TEST_SUITE_P(
    Canvases, GameBodyLayout,
    ::testing::Values(LayoutCase{"exactly750", 750, 120, {750, 1214}, kPriorScale},
                      LayoutCase{"exactly750NoBanner", 750, 0, {750, 1334}, kPriorScale},
                      LayoutCase{"narrow600", 600, 120, {750, 1214 / 0.8f}, {0.8f, 0.8f, 1}},
                      LayoutCase{"narrow600NoBanner", 600, 0, {750, 1334 / 0.8f}, {0.8f, 0.8f, 1}},
                      LayoutCase{"wide1000", 1000, 120, {1000, 1214}, kPriorScale}),
    [](const auto& info) { return std::string(info.param.name); });

struct Layout2Case {
  const char* name;
  float cnvW;
  float adSize;
  Vec2 bodySize;
  Vec3 bodyScale;
  // The banner's height in the body's own units, which are smaller on a shrunk body: 120 / 0.8 =
  // 150.
  float adSizePer;
};

class OtherBodyLayout : public ::testing::TestWithParam<Layout2Case> {};

// Here the banner does not shorten the body: its height is 1334, or 1334 / 0.8 = 1667.5 when
// shrunk. The caller gets the banner's height through adSizePer instead and can lift things by it.
TEST_P(OtherBodyLayout, KeepsTheHeightAndGivesTheLiftInBodyUnits) {
  const Layout2Case& c = GetParam();
  eng::Node body("panelBody"), ad("panelAd");
  body.setLocalScale(kPriorScale);
  // No case expects -1, so an output that was never written fails the check.
  float adSizePer = -1;
  Vec2 design = ScreenGeometry::fitBody(&body, &ad, c.cnvW, c.adSize, adSizePer);
  EXPECT_EQ(design, (Vec2{750, 1334}));
  expectNear(body.sizeDelta(), c.bodySize);
  expectNear(body.localScale(), c.bodyScale);
  EXPECT_NEAR(adSizePer, c.adSizePer, kEps);
  EXPECT_EQ(ad.sizeDelta(), (Vec2{0, c.adSize}));
}

// In the cases without a shrink the lift stays 120 although the body's prior scale is 0.5: only
// the shrink chosen by the layout is corrected for, not a scale found on the node.
INSTANTIATE_TEST_SUITE_P(
    Canvases, OtherBodyLayout,
    ::testing::Values(Layout2Case{"exactly750", 750, 120, {750, 1334}, kPriorScale, 120},
                      Layout2Case{"exactly750NoBanner", 750, 0, {750, 1334}, kPriorScale, 0},
                      Layout2Case{"narrow600", 600, 120, {750, 1334 / 0.8f}, {0.8f, 0.8f, 1}, 150},
                      Layout2Case{"narrow600NoBanner", 600, 0, {750, 1334 / 0.8f}, {0.8f, 0.8f, 1}, 0},
                      Layout2Case{"wide1000", 1000, 120, {1000, 1334}, kPriorScale, 120}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BodyLayout, WithoutABodyStillSizesTheAdPanel) {
  eng::Node ad("panelAd");
  // A design size of zero is the answer when there is no body to fit.
  EXPECT_EQ(ScreenGeometry::fitGameBody(nullptr, &ad, 600, 90), (Vec2{0, 0}));
  EXPECT_EQ(ad.sizeDelta(), (Vec2{0, 90}));

  eng::Node ad2("panelAd");
  float adSizePer = -1;
  EXPECT_EQ(ScreenGeometry::fitBody(nullptr, &ad2, 600, 90, adSizePer), (Vec2{0, 0}));
  EXPECT_EQ(ad2.sizeDelta(), (Vec2{0, 90}));
  EXPECT_EQ(adSizePer, 90);  // no body, so no shrink to correct for
}

// --- leaving the play field ---

struct OutRangeCase {
  const char* name;
  Vec2 field;  // panelSizeW, panelSizeH
  // Divides the field: with 2, the half width of 375 becomes 187.5 and the walk ends at 190.
  float debObjSize;
  Vec2 v;
  Vec2 firstPos;
  Vec2 expected;
};

class OutRange : public ::testing::TestWithParam<OutRangeCase> {};

// The result is reached in steps of 10 along the direction, made one unit long first, and is the
// first point outside the field centred on the origin. It therefore lies a little past the edge:
// 380 for an edge at 375, 670 for one at 667.
TEST_P(OutRange, StepsOutOfTheField) {
  const OutRangeCase& c = GetParam();
  ScreenInfo si;
  si.panelSizeW = c.field.x;
  si.panelSizeH = c.field.y;
  si.debObjSize = c.debObjSize;
  expectNear(si.getOutRange(c.v, c.firstPos), c.expected);
}

// Each diagonal step adds about 7.071 to both axes: 53 steps reach 374.77, still inside, and 54
// reach 381.84.
constexpr float kDiag = 54 * 10 / 1.41421356f;  // 54 steps of 10 along the diagonal pass 375

// With a width of 760 the edges fall exactly on a step: +380 already counts as outside, while -380
// is still inside and the walk goes on to -390. A step is taken before the first check, so a start
// at 1000 ends at 1010. Without a usable direction no step is taken, which also keeps the walk
// from going on for ever.
INSTANTIATE_TEST_SUITE_P(
    Directions, OutRange,
    ::testing::Values(
        OutRangeCase{"right", {750, 1334}, 1, {1, 0}, {0, 0}, {380, 0}},
        OutRangeCase{"left", {750, 1334}, 1, {-1, 0}, {0, 0}, {-380, 0}},
        OutRangeCase{"up", {750, 1334}, 1, {0, 1}, {0, 0}, {0, 670}},
        OutRangeCase{"down", {750, 1334}, 1, {0, -1}, {0, 0}, {0, -670}},
        OutRangeCase{"longDirectionIsNormalised", {750, 1334}, 1, {3, 0}, {0, 0}, {380, 0}},
        OutRangeCase{"diagonal", {750, 1334}, 1, {1, 1}, {0, 0}, {kDiag, kDiag}},
        OutRangeCase{"rightEdgeIsOutside", {760, 1334}, 1, {1, 0}, {0, 0}, {380, 0}},
        OutRangeCase{"leftEdgeIsInside", {760, 1334}, 1, {-1, 0}, {0, 0}, {-390, 0}},
        OutRangeCase{"fieldShrunkByDebObjSize", {750, 1334}, 2, {1, 0}, {0, 0}, {190, 0}},
        OutRangeCase{"fromAnOffsetStart", {750, 1334}, 1, {0, 1}, {100, 5}, {100, 675}},
        OutRangeCase{"startOutsideStillMovesOnce", {750, 1334}, 1, {1, 0}, {1000, 0}, {1010, 0}},
        OutRangeCase{"zeroDirectionKeepsTheStart", {750, 1334}, 1, {0, 0}, {5, 5}, {5, 5}},
        OutRangeCase{"tinyDirectionCountsAsNone", {750, 1334}, 1, {1e-6f, 0}, {5, 5}, {5, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the record and the conversions, in a running engine ---

struct ScreenCase {
  const char* name;
  int scrW, scrH;
  // The canvas is 1334 high on all these screens and its width follows the screen's shape: 300 x
  // 667 gives 300 * 1334 / 667 = 600.
  float cnvW;           // the canvas this screen gets
  Vec2 cameraPosition;  // world
};

// A camera of orthographic size 6.67 (100 canvas units per world unit at full height), a canvas
// with a probe node on it, and an ad client that is not part of the scene.
const char* kSceneJson = R"({"nodes": [
  {"name": "Main Camera", "components": [{"type": "Camera", "orthoSize": 6.67}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}],
   "children": [{"name": "Probe", "pos": [120, -340], "size": [10, 10]}]}
]})";
// Has to match the orthoSize in kSceneJson. It is half the visible height, so the screen shows
// 13.34 world units from bottom to top.
constexpr float kOrtho = 6.67f;

// Owns an engine with the small scene loaded. Check ok() before using the rest: the constructor
// returns early when the start or the load fails, and the camera and canvas are looked up in the
// active scene.
class GeometryEngine {
 public:
  GeometryEngine(int w, int h, Vec2 cameraPosition, const char* language = "en") {
    eng::EngineConfig config = eng::test::headlessConfig(PLOMET_SOURCE_ASSETS, data_.path());
    config.window.width = w;
    config.window.height = h;
    config.language = language;
    // A constructor cannot use GoogleTest's ASSERT macros, so the outcome is kept for the
    // fixture's SetUp to check.
    ok_ = engine_.start(config);
    if (!ok_) return;
    // Has to be set before loadFirstScene, which gets its scene from here. The lambda keeps a
    // pointer to this object, so the object must stay where it was made; the fixtures hold it
    // through a unique_ptr.
    engine_.runtime().scenes.setBuilder([this](const std::string& name) {
      eng::SceneLoader loader(engine_.resources());
      std::string error;
      auto scene = loader.buildSceneFromJson(name, nlohmann::json::parse(kSceneJson), "geometry", error);
      // The lambda returns a value, which rules out ASSERT; a failed build is reported here and
      // its null scene passed on.
      EXPECT_TRUE(scene) << error;
      return scene;
    });
    ok_ = engine_.loadFirstScene("geometry");
    if (!ok_) return;
    // The depth of -10 comes back in the results of scrToWld, which keep the camera's z.
    camera()->node()->setLocalPosition({cameraPosition.x, cameraPosition.y, -10});
    engine_.runFrame(0);  // the canvas is fitted to the screen at the start of a frame
    adNode_.addComponent<AdPacer>();
  }

  bool ok() const { return ok_; }
  eng::Engine& engine() { return engine_; }
  eng::Camera* camera() { return engine_.runtime().scenes.findComponent<eng::Camera>(); }
  eng::Canvas* canvas() { return engine_.runtime().scenes.findComponent<eng::Canvas>(); }
  eng::Node* probe() { return engine_.runtime().scenes.find("Canvas/Probe"); }
  AdPacer* ads() { return adNode_.getComponent<AdPacer>(); }
  // Builds a new record at each call, with the banner as it is at that moment.
  ScreenInfo make() { return ScreenGeometry::makeScreenInfo(camera(), canvas(), nullptr, ads()); }

 private:
  // Declared before the engine so that the folder is destroyed after it.
  eng::test::ScratchFolder data_;
  eng::Engine engine_;
  eng::Node adNode_{"AdPacer"};
  bool ok_ = false;
};

class Geometry : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override {
    const ScreenCase& c = GetParam();
    world_ = std::make_unique<GeometryEngine>(c.scrW, c.scrH, c.cameraPosition);
    ASSERT_TRUE(world_->ok());
  }
  // The engine's own conversion between world and screen, used as the yardstick for the record's.
  eng::ScreenMapping mapping() {
    return eng::ScreenMapping::of(world_->camera(), GetParam().scrW, GetParam().scrH);
  }
  void setBanner(float height, float margin, float safeArea) {
    world_->ads()->bannerHeightInPixels = height;
    world_->ads()->bannerMarginPixels = margin;
    world_->ads()->safeAreaOffsetPixels = safeArea;
  }
  std::unique_ptr<GeometryEngine> world_;
};

TEST_P(Geometry, RecordFromScreenCanvasCameraAndBanner) {
  const ScreenCase& c = GetParam();
  // The three parts add up to a strip of 100 + 30 + 20 = 150 pixels.
  setBanner(100, 30, 20);
  ScreenInfo si = world_->make();
  EXPECT_EQ(si.scrW, c.scrW);
  EXPECT_EQ(si.scrH, c.scrH);
  EXPECT_FLOAT_EQ(si.WperH, static_cast<float>(c.scrW) / c.scrH);
  EXPECT_NEAR(si.cnvW, c.cnvW, kEps);
  EXPECT_NEAR(si.cnvH, 1334, kEps);
  expectNear(si.cnvWHhalf, {c.cnvW / 2, 667});
  expectNear(si.scrWHhalf, {c.scrW / 2.0f, c.scrH / 2.0f});
  EXPECT_FLOAT_EQ(si.AdSize, 150);
  // The same strip in canvas units: 150 * 1334 / 667 = 300 on a screen 667 high, and 150 on one
  // 1334 high.
  EXPECT_NEAR(si.AdSize2, 150 * 1334.0f / c.scrH, kEps);
  EXPECT_NEAR(si.Y3dLen, 2 * kOrtho, kEps);
  // On the 375 x 667 screen this is 13.34 * 375 / 667 = 7.5 world units.
  EXPECT_NEAR(si.X3dLen, 2 * kOrtho * c.scrW / c.scrH, kEps);
  // The bounds are relative to the camera: the cases with a moved camera expect the same values.
  EXPECT_NEAR(si.maxX, si.X3dLen / 2, kEps);
  EXPECT_NEAR(si.minX, -si.X3dLen / 2, kEps);
  EXPECT_NEAR(si.maxY, kOrtho, kEps);
  EXPECT_NEAR(si.minY2, -kOrtho, kEps);
  // minY is the banner's top edge: the world height of the strip above the screen's bottom.
  EXPECT_NEAR(si.minY - si.minY2, 150 / mapping().pixelsPerWorldUnit(), kEps);
  EXPECT_EQ(si.cam, world_->camera());
  EXPECT_EQ(si.cnv, world_->canvas());
}

TEST_P(Geometry, NoBannerYet) {
  setBanner(0, 0, 0);
  ScreenInfo si = world_->make();
  EXPECT_EQ(si.AdSize, 0);
  EXPECT_EQ(si.AdSize2, 0);
  EXPECT_FLOAT_EQ(si.minY, si.minY2);
}

TEST_P(Geometry, NoAdClientMeansNoBanner) {
  ScreenInfo si = ScreenGeometry::makeScreenInfo(world_->camera(), world_->canvas(), nullptr, nullptr);
  EXPECT_EQ(si.AdSize, 0);
  EXPECT_EQ(si.AdSize2, 0);
}

// setAdSize renews the two banner sizes in an existing record, but minY stays where the 50-pixel
// banner put it. Code that needs the new edge cannot read it from the old record.
TEST_P(Geometry, BannerChangeRefreshesTheSizesButNotMinY) {
  setBanner(50, 0, 0);
  ScreenInfo si = world_->make();
  const float minY = si.minY;
  setBanner(90, 10, 0);
  ScreenGeometry::setAdSize(si, world_->ads());
  EXPECT_FLOAT_EQ(si.AdSize, 100);
  EXPECT_NEAR(si.AdSize2, 100 * 1334.0f / GetParam().scrH, kEps);
  EXPECT_EQ(si.minY, minY);
}

TEST_P(Geometry, ScreenToCanvasAgreesWithTheEngine) {
  ScreenInfo si = world_->make();
  for (Vec2 p : {Vec2{0, 0}, Vec2{10, 200}, Vec2{static_cast<float>(si.scrW), static_cast<float>(si.scrH)}}) {
    // scrToCnv keeps the origin at the bottom left; the engine's canvas has it at the centre.
    expectNear(si.scrToCnv(p) - si.cnvWHhalf, eng::Canvas::screenToCanvas(mapping(), p));
    // The depth of 7 must pass through unchanged; only x and y are converted.
    Vec3 v{p.x, p.y, 7};
    ScreenGeometry::screenToCanvas(si.scrW, si.scrH, si.cnvW, si.cnvH, v);
    expectNear(v, {si.scrToCnv(p).x, si.scrToCnv(p).y, 7});
  }
}

TEST_P(Geometry, ScreenAndCanvasPointsReachTheSameWorldPoint) {
  ScreenInfo si = world_->make();
  const Vec2 cameraPos = GetParam().cameraPosition;
  for (Vec2 p : {Vec2{0, 0}, Vec2{33, 470}, Vec2{static_cast<float>(si.scrW), static_cast<float>(si.scrH) / 3}}) {
    // The starting depth of 5 must not survive: this conversion puts the point at depth 0, while
    // the canvas one takes the depth it is given.
    Vec3 fromScreen{p.x, p.y, 5};
    ScreenGeometry::screenToWorldAtOrigin(si, fromScreen);
    Vec2 c = si.scrToCnv(p);
    Vec3 fromCanvas{c.x, c.y, 0};
    ScreenGeometry::canvasToWorldAtOrigin(si, fromCanvas, 2.5f);
    expectNear(fromScreen.xy(), fromCanvas.xy());
    EXPECT_EQ(fromScreen.z, 0);
    EXPECT_EQ(fromCanvas.z, 2.5f);
    // Both are relative to the camera; the camera's own transform adds its position.
    Vec3 world = ScreenGeometry::scrToWld(si, p);
    expectNear(world.xy(), fromScreen.xy() + cameraPos);
    EXPECT_EQ(world.z, -10);  // the camera's depth
    expectNear(mapping().worldToScreen(world.xy()), p);
  }
}

TEST_P(Geometry, CanvasPointsLandWhereTheEngineDrawsThem) {
  ScreenInfo si = world_->make();
  eng::Node* probe = world_->probe();
  ASSERT_TRUE(probe);
  // On the 750-wide canvas this is (375 + 120, 667 - 340) = (495, 327), counted from the bottom
  // left as the conversion expects.
  Vec2 canvasPoint = probe->anchoredPosition() + si.cnvWHhalf;  // probe is anchored at the centre
  Vec3 v{canvasPoint.x, canvasPoint.y, 0};
  ScreenGeometry::canvasToWorldAtOrigin(si, v, 0);
  expectNear(v.xy() + GetParam().cameraPosition, probe->worldPosition().xy());
  // A canvas length measured in the world.
  EXPECT_NEAR(si.SizeChange_Canvas_To_3D(100), world_->canvas()->node()->lossyScale().y * 100, 1e-5f);
  // The whole canvas height has to come out as the whole visible world height.
  EXPECT_NEAR(si.SizeChange_Canvas_To_3D(si.cnvH), si.Y3dLen, kEps);
}

// The panel's centre-based points are spread over the part of the screen above the banner. On the
// 375 x 667 screen that part is 517 pixels high, so the panel's centre lands at y = 150 + 517 / 2
// = 408.5.
TEST_P(Geometry, BodyPanelPointsToScreenAboveTheBanner) {
  setBanner(100, 30, 20);
  ScreenInfo si = world_->make();
  // The panel is 750 wide even where the canvas is 600; a point counts by its share of the panel,
  // so the right edge still reaches the screen's right edge.
  si.panelSizeW = 750;
  si.panelSizeH = 1334 - si.AdSize2;
  const float w = static_cast<float>(si.scrW), h = static_cast<float>(si.scrH);
  const float hw = si.panelSizeW / 2, hh = si.panelSizeH / 2;
  expectNear(ScreenGeometry::bodyToScreen(si, {-hw, -hh}), {0, si.AdSize});
  expectNear(ScreenGeometry::bodyToScreen(si, {hw, hh}), {w, h});
  expectNear(ScreenGeometry::bodyToScreen(si, {0, 0}), {w / 2, si.AdSize + (h - si.AdSize) / 2});
  expectNear(ScreenGeometry::bodyToScreen(si, {hw / 2, -hh / 2}), {w * 0.75f, si.AdSize + (h - si.AdSize) / 4});
  // And on into the world at a chosen depth.
  Vec3 topRight = ScreenGeometry::bodyToWorld(si, {hw, hh}, 3);
  expectNear(topRight, {si.maxX + GetParam().cameraPosition.x, si.maxY + GetParam().cameraPosition.y, 3});
}

// Each canvas width is tried with the camera at the origin and away from it, so a conversion that
// leaves out the camera's position, or adds it twice, fails.
INSTANTIATE_TEST_SUITE_P(
    Screens, Geometry,
    ::testing::Values(ScreenCase{"canvas750", 375, 667, 750, {0, 0}},
                      ScreenCase{"canvas600", 300, 667, 600, {0, 0}},
                      ScreenCase{"canvas600MovedCamera", 600, 1334, 600, {3, -2}},
                      ScreenCase{"canvas750MovedCamera", 750, 1334, 750, {-1.5f, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- tap effect ---

class TapEffect : public ::testing::Test {
 protected:
  void SetUp() override {
    // The camera stands away from the origin, so an effect placed without its position would miss
    // the tap.
    world_ = std::make_unique<GeometryEngine>(600, 1334, Vec2{3, -2});
    ASSERT_TRUE(world_->ok());
    si_ = world_->make();
    te_ = ScreenGeometry::makeTapEffect();
    ASSERT_TRUE(te_);
    emitter_ = te_->getComponent<eng::ParticleEmitter>();
    ASSERT_TRUE(emitter_);
  }
  // One frame with the input queued so far, then the scene's per-frame call.
  void frame() {
    // The engine's frame comes first, because it turns the queued input into the state that
    // tapEffect reads.
    world_->engine().runFrame(0);
    si_.tapEffect(te_);
  }
  eng::Input& input() { return world_->engine().runtime().input; }
  eng::ScreenMapping mapping() { return eng::ScreenMapping::of(world_->camera(), 600, 1334); }

  std::unique_ptr<GeometryEngine> world_;
  ScreenInfo si_;
  eng::Node* te_ = nullptr;
  eng::ParticleEmitter* emitter_ = nullptr;
};

TEST_F(TapEffect, StartsHiddenAtTheWorldOrigin) {
  EXPECT_FALSE(te_->activeSelf());
  expectNear(te_->worldPosition(), {0, 0, 0});
  frame();  // no touch: nothing happens
  EXPECT_FALSE(te_->activeSelf());
}

TEST_F(TapEffect, BurstsWhereTheFingerGoesDownAndOnlyThen) {
  const Vec2 tap{150, 1000};
  input().queueDown(0, tap);
  frame();
  EXPECT_TRUE(te_->activeSelf());
  const Vec3 at = te_->worldPosition();
  EXPECT_EQ(at.z, 0);  // on the world plane, not at the camera's depth
  expectNear(mapping().worldToScreen(at.xy()), tap);
  // The effect was switched on after the engine's last frame, so its emitter needs another one
  // before there are particles to count.
  frame();
  const size_t burst = emitter_->particles().size();
  EXPECT_GT(burst, 0u);

  // The finger stays down and moves: the effect stays where it began.
  input().queueMove(0, {400, 200});
  frame();
  expectNear(te_->worldPosition(), at);
  input().queueUp(0, {400, 200});
  frame();

  // A second tap while the first burst still shows starts a fresh burst at the new place.
  const Vec2 second{500, 300};
  input().queueDown(0, second);
  frame();
  expectNear(mapping().worldToScreen(te_->worldPosition().xy()), second);
  frame();
  // The same count as before means that the first burst's particles are gone, and the low ages
  // below that these are all new.
  EXPECT_EQ(emitter_->particles().size(), burst);
  for (const eng::Particle& p : emitter_->particles()) EXPECT_LT(p.age, 0.05f);
}

// --- the space objects' sounds ---

class ObjectSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    world_ = std::make_unique<GeometryEngine>(750, 1334, Vec2{});
    ASSERT_TRUE(world_->ok());
    audio_ = world_->engine().runtime().audio;
    ASSERT_TRUE(audio_);
    // 4410 samples at 44100 per second last 0.1 s.
    eng::PcmBuffer pcm{44100, 1, std::vector<float>(4410, 0.1f)};
    // The order counts: "zero" gets index 0 and "one" index 1.
    for (const char* name : {"zero", "one"}) clips_.push_back(audio_->makeClip(name, pcm));
    sound_->overlappingSource = speakers_.createChild("as1")->addComponent<AudioSourceNode>();
    sound_->cuttingSource = speakers_.createChild("as2")->addComponent<AudioSourceNode>();
    si_.csMainSound = sound_;
    si_.objectSounds = true;
    // Empties the list of starts, so that a test sees only the sounds it causes.
    audio_->takeStarts();
  }
  // "source:clip" for each sound started since the last call.
  std::vector<std::string> started() {
    std::vector<std::string> out;
    for (const eng::SoundStart& s : audio_->takeStarts()) out.push_back(s.sourceName + ":" + s.clipName);
    return out;
  }
  using Strings = std::vector<std::string>;

  std::unique_ptr<GeometryEngine> world_;
  eng::AudioSystem* audio_ = nullptr;
  eng::Node speakers_{"snd"};
  // Made from speakers_ while the members are initialised, so it has to stay declared below it.
  SoundPlayer* sound_ = speakers_.addComponent<SoundPlayer>();
  ScreenInfo::Clips clips_;
  ScreenInfo si_;
};

TEST_F(ObjectSounds, AnObjectsIndexPicksItsClip) {
  EXPECT_EQ(si_.objectClip(clips_, 0), clips_[0]);
  EXPECT_EQ(si_.objectClip(clips_, 1), clips_[1]);
  // One past the end and below zero both give null, not a neighbouring clip.
  for (int i : {2, -1}) EXPECT_EQ(si_.objectClip(clips_, i), nullptr) << i;
  EXPECT_EQ(si_.objectClip({}, 0), nullptr);
  ScreenInfo silent = si_;
  silent.objectSounds = false;
  EXPECT_EQ(silent.objectClip(clips_, 0), nullptr) << "no clip where objects are silent";
}

// playIfSilent and playOneShot share the overlapping source, as1; playCuttingOff has as2 to
// itself, so it cannot cut off sounds on the other.
TEST_F(ObjectSounds, EachPlayerUsesItsSource) {
  si_.playIfSilent(clips_, 0);
  EXPECT_EQ(started(), (Strings{"snd/as1:zero"}));
  si_.playCuttingOff(clips_, 0);
  EXPECT_EQ(started(), (Strings{"snd/as2:zero"}));
  si_.playOneShot(clips_, 1);
  EXPECT_EQ(started(), (Strings{"snd/as1:one"}));
}

TEST_F(ObjectSounds, PlayIfSilentWaitsForSilence) {
  si_.playOneShot(clips_, 1);
  // Drops the one-shot's own start, so that the next check sees only what playIfSilent does.
  started();
  si_.playIfSilent(clips_, 0);
  EXPECT_EQ(started(), Strings{});
  for (int i = 0; i < 10; ++i) world_->engine().runFrame(0);  // the 0.1 s clip ends
  si_.playIfSilent(clips_, 0);
  EXPECT_EQ(started(), (Strings{"snd/as1:zero"}));
}

// The starts are read once at the end, so a sound from any of the calls would fail the test.
TEST_F(ObjectSounds, MissingPiecesPlayNothing) {
  for (int i : {2, -1}) {
    si_.playOneShot(clips_, i);
    si_.playCuttingOff(clips_, i);
    si_.playIfSilent(clips_, i);
  }
  si_.playOneShot({}, 0);
  si_.playOneShot({nullptr}, 0);  // a template's empty sound slot
  // Changing a copy takes away one thing at a time and leaves the clips and the rest in working
  // order.
  ScreenInfo silent = si_;
  silent.objectSounds = false;
  silent.playOneShot(clips_, 0);
  silent.playCuttingOff(clips_, 0);
  silent.playIfSilent(clips_, 0);
  ScreenInfo noPlayer = si_;
  noPlayer.csMainSound = nullptr;
  noPlayer.playOneShot(clips_, 0);
  noPlayer.playCuttingOff(clips_, 0);
  noPlayer.playIfSilent(clips_, 0);
  EXPECT_EQ(started(), Strings{});
}

}  // namespace
