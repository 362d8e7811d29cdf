// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a photograph: the screen pixels inside the viewfinder (worked out and read back from a
// drawn frame), the world box it sees, and the subjects found in that box, nearest first and
// each object once.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/screen_info.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_loader.h"
#include "game/photo_capture.h"
#include "objects/space_object.h"
#include "tests/engine/core/core_engine.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"

namespace {

using photo::PixelRect;
using photo::ViewfinderLayout;
using photo::WorldBox;

// The game's viewfinder: 560 × 560 with a 20-unit border all round.
constexpr eng::Vec2 kFrame{560, 560};
constexpr int kBorder = 40;
// Body scale of a 1000 × 2000 screen: its canvas is 667 wide, narrower than the 750 design.
constexpr float kNarrowScale = 667.0f / 750.0f;

struct CaptureCase {
  const char* name;
  int scrW, scrH;
  float cnvW;
  eng::Vec2 frameSize;
  float frameY;
  float bodyScale;
  PixelRect expected;  // renderer pixels, origin top left
};

// The viewfinder hangs 567 units below the top; its inside starts 307 units down on the design
// screen, which is 507 up from the bottom: a rect measured from the wrong edge shows at once.
const CaptureCase kCaptureCases[] = {
    {"DesignScreen", 750, 1334, 750, kFrame, -567, 1, {115, 307, 520, 520}},
    {"FullHd", 1080, 1920, 750.375f, kFrame, -567, 1, {165, 443, 748, 748}},
    // The border is taken off unscaled: 498 - 40 canvas units, not 560 × 0.889 - 40 × 0.889.
    {"NarrowScaledBody", 1000, 2000, 667, kFrame, -600, kNarrowScale, {156, 458, 686, 686}},
    // Half of the inside above the screen's top: only what is on the screen is read.
    {"ClippedAtTheTop", 750, 1334, 750, kFrame, -100, 1, {115, 0, 520, 360}},
    {"ClippedAtTheSides", 750, 1334, 750, {900, 560}, -567, 1, {0, 307, 750, 520}},
    {"NoInsideLeft", 750, 1334, 750, {30, 30}, -567, 1, {}},
    {"BelowTheScreen", 750, 1334, 750, kFrame, -2000, 1, {}},
};

void PrintTo(const CaptureCase& c, std::ostream* os) { *os << c.name; }

ViewfinderLayout layoutOf(const CaptureCase& c) {
  return {c.frameSize, c.frameY, {c.bodyScale, c.bodyScale}, kBorder, kBorder};
}

class CaptureRect : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(CaptureRect, IsTheViewfinderInsideInRendererPixels) {
  const CaptureCase& c = GetParam();
  EXPECT_EQ(photo::captureRect(layoutOf(c), c.cnvW, 1334, c.scrW, c.scrH), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, CaptureRect, ::testing::ValuesIn(kCaptureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- reading the drawn frame back ---

// A canvas whose body panel hangs from the top, with the viewfinder on it and the viewfinder's
// inside painted green over the camera's navy background.
nlohmann::json viewfinderScene(const CaptureCase& c) {
  nlohmann::json inside = {{"name", "inside"},
                           {"size", {c.frameSize.x - kBorder, c.frameSize.y - kBorder}},
                           {"components", {{{"type", "Image"}, {"color", "#00ff00"}}}}};
  nlohmann::json frame = {{"name", "imgFrame"}, {"anchorMin", {0.5, 1}}, {"anchorMax", {0.5, 1}},
                          {"pos", {0, c.frameY}}, {"size", {c.frameSize.x, c.frameSize.y}},
                          {"children", {inside}}};
  nlohmann::json body = {{"name", "panelBody"}, {"anchorMin", {0.5, 1}}, {"anchorMax", {0.5, 1}},
                         {"pivot", {0.5, 1}}, {"size", {750, 1334}},
                         {"scale", {c.bodyScale, c.bodyScale}}, {"children", {frame}}};
  return {{"nodes",
           {{{"name", "Main Camera"}, {"components", {{{"type", "Camera"}, {"orthoSize", 6.67}}}}},
            {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", {body}}}}}};
}

class DrawnViewfinder : public ::testing::TestWithParam<CaptureCase> {
 protected:
  void SetUp() override {
    const CaptureCase& c = GetParam();
    eng::EngineConfig config = eng::test::headlessConfig(PLOMET_SOURCE_ASSETS, folder_.path());
    config.window.width = c.scrW;
    config.window.height = c.scrH;
    ASSERT_TRUE(engine_.start(config));
    engine_.runtime().scenes.setBuilder([this, &c](const std::string& name) {
      eng::SceneLoader loader(engine_.resources());
      std::string error;
      auto scene = loader.buildSceneFromJson(name, viewfinderScene(c), name, error);
      EXPECT_TRUE(scene) << error;
      return scene;
    });
    ASSERT_TRUE(engine_.loadFirstScene("camera"));
    engine_.runFrame(0);  // fits the canvas to the screen
  }
  eng::Node* find(const std::string& path) { return engine_.runtime().scenes.find(path); }

  eng::test::ScratchFolder folder_;
  eng::Engine engine_;
};

TEST_P(DrawnViewfinder, PictureHoldsOnlyTheViewfinderInside) {
  const CaptureCase& c = GetParam();
  eng::Node* body = find("Canvas/panelBody");
  eng::Node* frame = find("Canvas/panelBody/imgFrame");
  ASSERT_TRUE(body && frame);
  const eng::Vec2 canvas = find("Canvas")->rectSize();
  const PixelRect rect =
      photo::captureRect(photo::readLayout(*frame, *body, kBorder, kBorder), canvas.x, canvas.y, c.scrW, c.scrH);
  EXPECT_EQ(rect, c.expected) << "the layout read off the scene";

  engine_.draw();
  const eng::Picture pic = photo::capturePicture(engine_.renderer(), rect);
  ASSERT_TRUE(pic.isValid());
  EXPECT_EQ(pic.width, rect.width);
  EXPECT_EQ(pic.height, rect.height);
  // Every pixel but the outermost ring (where the inside's edge may fall between pixels).
  int notGreen = 0;
  for (int y = 1; y + 1 < pic.height; ++y) {
    for (int x = 1; x + 1 < pic.width; ++x) {
      const std::uint8_t* p = &pic.rgb[(static_cast<size_t>(y) * pic.width + x) * 3];
      if (!(p[0] < 60 && p[1] > 200 && p[2] < 60)) ++notGreen;
    }
  }
  EXPECT_EQ(notGreen, 0);
}

TEST(CapturePicture, EmptyRectReadsNothing) {
  eng::test::ScratchFolder folder;
  eng::Engine engine;
  ASSERT_TRUE(engine.start(eng::test::headlessConfig(PLOMET_SOURCE_ASSETS, folder.path())));
  EXPECT_FALSE(photo::capturePicture(engine.renderer(), PixelRect{}).isValid());
}

INSTANTIATE_TEST_SUITE_P(Screens, DrawnViewfinder,
                         ::testing::Values(kCaptureCases[0], kCaptureCases[1], kCaptureCases[2],
                                           kCaptureCases[3]),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the world box of the shot ---

struct BoxCase {
  const char* name;
  float cnvW;
  float X3dLen;  // world width for a camera of orthographic size 6.67 on that screen
  float frameY;
  float bodyScale;
  WorldBox expected;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class ShotWorldBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(ShotWorldBox, SeesTheViewfinderInside) {
  const BoxCase& c = GetParam();
  ScreenInfo si;
  si.cnvW = c.cnvW;
  si.cnvH = 1334;
  si.X3dLen = c.X3dLen;
  si.Y3dLen = 13.34f;
  si.X3dLen2 = c.X3dLen / 2;
  si.Y3dLen2 = 13.34f / 2;
  const WorldBox box = photo::shotWorldBox({kFrame, c.frameY, {c.bodyScale, c.bodyScale}, kBorder, kBorder}, si);
  constexpr float kEps = 1e-4f;
  EXPECT_NEAR(box.min.x, c.expected.min.x, kEps);
  EXPECT_NEAR(box.min.y, c.expected.min.y, kEps);
  EXPECT_NEAR(box.max.x, c.expected.max.x, kEps);
  EXPECT_NEAR(box.max.y, c.expected.max.y, kEps);
}

// 100 canvas units make one world unit. The design and the full-HD screen see the same box;
// the scaled body shrinks the inside to 520 × 0.889 units around the lowered centre.
INSTANTIATE_TEST_SUITE_P(
    Screens, ShotWorldBox,
    ::testing::Values(BoxCase{"DesignScreen", 750, 7.5f, -567, 1, {{-2.6f, -1.6f}, {2.6f, 3.6f}}},
                      BoxCase{"FullHd", 750.375f, 7.50375f, -567, 1, {{-2.6f, -1.6f}, {2.6f, 3.6f}}},
                      BoxCase{"NarrowScaledBody", 667, 6.67f, -600, kNarrowScale,
                              {{-2.312267f, -0.978267f}, {2.312267f, 3.646267f}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the subjects of a shot ---

struct Thing {
  const char* name;
  int no, no2;       // -1: no object on it (a collider of something else)
  eng::Vec2 pos;     // world units, from the layer's origin
  bool extraCollider = false;  // a second collider on a child 2 units nearer the origin along x
};

struct Subject {
  int no, no2;
  const char* name;
  float length;
};

struct ShotCase {
  const char* name;
  std::vector<Thing> things;
  std::vector<Subject> expected;
};

void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }

// Every shot looks at the box from (-3, -3) to (3, 3).
const WorldBox kBox{{-3, -3}, {3, 3}};

nlohmann::json shotScene(const ShotCase& c) {
  nlohmann::json things = nlohmann::json::array();
  for (const Thing& t : c.things) {
    nlohmann::json components = {{{"type", "CircleCollider"}, {"radius", 0.2}}};
    if (t.no >= 0) components.push_back({{"type", "SpaceObject"}});
    nlohmann::json node = {{"name", t.name}, {"pos", {t.pos.x, t.pos.y}}, {"size", {1, 1}},
                           {"components", components}};
    if (t.extraCollider) {
      node["children"] = {{{"name", "part"}, {"pos", {-2, 0}}, {"size", {1, 1}},
                           {"components", {{{"type", "CircleCollider"}, {"radius", 0.2}}}}}};
    }
    things.push_back(node);
  }
  return {{"nodes", {{{"name", "Objects"}, {"size", {100, 100}}, {"children", things}}}}};
}

class ShotSubjects : public ::testing::TestWithParam<ShotCase> {};

TEST_P(ShotSubjects, NearestFirstEachObjectOnce) {
  const ShotCase& c = GetParam();
  eng::test::CoreEngine core;
  core.scenes["shot"] = shotScene(c).dump();
  ASSERT_TRUE(core.open("shot"));
  core.rt().platform->language = "en";
  for (const Thing& t : c.things) {
    if (t.no < 0) continue;
    core.find(std::string("Objects/") + t.name)->getComponent<SpaceObject>()->setNumbers(t.no, t.no2);
  }

  std::vector<PhotoSubject> lst(1);  // the last shot's subjects are replaced
  lst[0].no = 99;
  photo::subjectsInBox(kBox, lst);

  ASSERT_EQ(lst.size(), c.expected.size());
  for (size_t i = 0; i < lst.size(); ++i) {
    const Subject& want = c.expected[i];
    EXPECT_EQ(lst[i].no, want.no) << i;
    EXPECT_EQ(lst[i].no2, want.no2) << i;
    EXPECT_EQ(lst[i].name, want.name) << i;
    EXPECT_EQ(lst[i].name2, want.name) << i;
    EXPECT_EQ(lst[i].charCount, static_cast<int>(std::string(want.name).size())) << i;
    EXPECT_NEAR(lst[i].length, want.length, 1e-4f) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shots, ShotSubjects,
    ::testing::Values(
        ShotCase{"Empty", {{"far", 36, -1, {10, 0}}, {"nearEdge", 16, 0, {3.5f, 0}}}, {}},
        ShotCase{"NearestFirst",
                 {{"a", 16, 0, {0, 2.5f}}, {"b", 36, -1, {1, 0}}, {"c", 15, 0, {-1.2f, -1.6f}},
                  {"outside", 13, 0, {0, 8}}},
                 {{36, 0, "Poopy Droppy", 1}, {15, 0, "Ambulance Rocket", 2},
                  {16, 0, "Mr Speedy Bullet", 2.5f}}},
        // The object's own collider is at 2.5, its part at 2 (measured from the object): it is
        // listed once, at 2, before the other object at 2.2.
        ShotCase{"OneObjectTwoColliders",
                 {{"twoPart", 36, -1, {2.5f, 0}, true}, {"other", 16, 0, {2.2f, 0}}},
                 {{36, 0, "Poopy Droppy", 2}, {16, 0, "Mr Speedy Bullet", 2.2f}}},
        ShotCase{"TwoObjectsSameNumbers",
                 {{"farTwin", 16, 0, {0, 2.8f}}, {"nearTwin", 16, 0, {0, -0.5f}}},
                 {{16, 0, "Mr Speedy Bullet", 0.5f}}},
        // Pairs are compared as recorded: no variant and variant 0 of 36 are one object, and a
        // number without variants is recorded as variant 0.
        ShotCase{"RecordedVariants",
                 {{"none", 36, -1, {1, 0}}, {"zero", 36, 0, {0, 2}}, {"star", 13, 5, {-2.5f, 0}}},
                 {{36, 0, "Poopy Droppy", 1}, {13, 0, "Shooting star", 2.5f}}},
        ShotCase{"ColliderWithoutObjectSkipped",
                 {{"rocket", -1, 0, {0, 0.1f}}, {"planet", 16, 0, {0, 1}}},
                 {{16, 0, "Mr Speedy Bullet", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShotSubjectsBox, ViewfinderWithNoInsideSeesNothing) {
  eng::test::CoreEngine core;
  core.scenes["shot"] = shotScene({"", {{"planet", 16, 0, {0, 0}}}, {}}).dump();
  ASSERT_TRUE(core.open("shot"));
  std::vector<PhotoSubject> lst(1);
  photo::subjectsInBox(WorldBox{{0.1f, 0.1f}, {-0.1f, -0.1f}}, lst);
  EXPECT_TRUE(lst.empty());
}

}  // namespace
