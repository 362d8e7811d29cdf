// SPDX-License-Identifier: GPL-3.0-or-later
// The stored rocket choice and the rocket builder: which template is built, which wing and
// skirt variants survive, and the order of the collected flame points and darkening images.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/prefs.h"
#include "catalog/rocket_store.h"
#include "engine/physics/trigger_body.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/resources.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/image.h"
#include "game/rocket_contacts.h"
#include "rocket/rocket_builder.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs RocketBuilder::build on a headless engine and compares the rocket that comes out with
// expected names, paths and placement. A test opens a RocketStage, writes a choice through
// RocketStore and then builds. The choice reaches the builder through the stored preferences and
// not as an argument, so it has to be stored before the build. The expected lists are compared in
// order, which makes the collecting order part of the contract. Most tests use small fixture
// templates, while the last one goes through the game's own rockets.
const fs::path kFixtureAssets = fs::path(PLOMET_TEST_FIXTURES) / "rocket";

/// A headless engine on an asset folder, with a scene holding the rocket's parent "panelRocket".
class RocketStage {
  // Declared before engine, so it exists when the constructor needs its path and is destroyed
  // after the engine. A folder of its own for each stage lets tests expect fresh defaults although
  // others have stored a choice.
  eng::test::ScratchFolder folder_;

 public:
  explicit RocketStage(const fs::path& assets) {
    eng::EngineConfig config = eng::test::headlessConfig(assets, folder_.path());
    started_ = engine.start(config);
    // The builder has to be in place before loadFirstScene below, which gets its scene from here.
    engine.runtime().scenes.setBuilder([this](const std::string& name) {
      nlohmann::json scene = {
          {"nodes", {{{"name", "Canvas"}, {"children", {{{"name", "panelRocket"}, {"size", {300, 500}}}}}}}}};
      eng::SceneLoader loader(engine.resources());
      std::string error;
      auto built = loader.buildSceneFromJson(name, scene, "rocket stage", error);
      EXPECT_TRUE(built) << error;
      return built;
    });
    // The short circuit keeps the scene from being loaded on an engine that did not start, and
    // started() then reports both steps as one result.
    started_ = started_ && engine.loadFirstScene("stage");
  }
  bool started() const { return started_; }
  // Needs a started stage, because the node is looked up in the active scene at the time of the
  // call.
  eng::Node* panel() { return engine.runtime().scenes.active()->findPath("Canvas/panelRocket"); }

  eng::Engine engine;

 private:
  bool started_ = false;
};

/// Path of `n` below `root` ("wing1/fire2").
std::string below(const eng::Node* n, const eng::Node* root) { return n->path().substr(root->path().size() + 1); }

/// The wing and skirt variants left on the rocket, in child order.
std::vector<std::string> variantsLeft(const eng::Node* rocket) {
  std::vector<std::string> names;
  for (const auto& c : rocket->children()) {
    // With position 0, rfind can match at the start of the name alone, so this is a prefix test
    // that passes over children such as body.
    if (c->name().rfind("wing", 0) == 0 || c->name().rfind("skirts", 0) == 0) names.push_back(c->name());
  }
  return names;
}

// Keeps the order of the input, so comparing the result checks the order of collection as well as
// the contents.
std::vector<std::string> pathsOf(const std::vector<eng::Node*>& nodes, const eng::Node* root) {
  std::vector<std::string> out;
  for (eng::Node* n : nodes) out.push_back(below(n, root));
  return out;
}

std::vector<std::string> pathsOf(const std::vector<eng::Image*>& images, const eng::Node* root) {
  std::vector<std::string> out;
  for (eng::Image* img : images) out.push_back(below(img->node(), root));
  return out;
}

using Names = std::vector<std::string>;

// One stored choice and what the build has to make of it. Part numbers count from 0 while the
// children count from 1, so w = 1 stands for wing2 and s = 0 for skirts1. Without a type the three
// numbers are not stored either.
struct BuildCase {
  const char* label;
  std::optional<int> type;  // nothing: a fresh installation
  int b, w, s;
  const char* rocket;
  Names variants, flames, burn;
};

// The stored type is the index into this list: 0 gives ready_a and 1 gives ready_b. Numbers that
// fit neither list, such as 5 or -3, fall back to ready_a.
const std::vector<eng::TemplateRef> kReady{{"rk/ready_a"}, {"rk/ready_b"}};
// Indexed by the stored body number: 1 gives custom_b, while 7 and -1 fall back to custom_a.
const std::vector<eng::TemplateRef> kCustom{{"rk/custom_a"}, {"rk/custom_b"}};

class MakeRocket : public ::testing::TestWithParam<BuildCase> {};

TEST_P(MakeRocket, KeepsTheChosenPartsAndCollectsTheirFlamesInOrder) {
  const BuildCase& c = GetParam();
  RocketStage stage(kFixtureAssets);
  ASSERT_TRUE(stage.started());
  // A fresh installation is played by writing nothing, so the build has to work from the store's
  // defaults.
  if (c.type) {
    RocketStore::setType(*c.type);
    RocketStore::setParts(c.b, c.w, c.s);
  }
  BuiltRocket built = RocketBuilder::build(kReady, kCustom, stage.panel(), {0, 0}, false);
  ASSERT_NE(built.rocket, nullptr);
  EXPECT_EQ(built.rocket->parent(), stage.panel());
  EXPECT_EQ(built.rocket->name(), c.rocket);
  EXPECT_EQ(variantsLeft(built.rocket), c.variants);
  // The part with the lower number comes first, and the wing on a tie. With w = 1 and s = 0 the
  // parts are wing2 and skirts1, so skirts1/fire1 precedes wing2/fire1. Inside a part the fire
  // number decides, and a gap does not end the list: skirts2 gives fire1, then fire3.
  EXPECT_EQ(pathsOf(built.flames, built.rocket), c.flames);
  // Unlike the flames, the images go body, wing, skirts whichever part number is lower.
  EXPECT_EQ(pathsOf(built.burnImages, built.rocket), c.burn);
  // the removed variants are gone at once, not at the end of the frame
  stage.engine.runFrame(0);
  EXPECT_EQ(variantsLeft(built.rocket), c.variants);
}

// With type 99 and w = 8 there is no child wing9 to keep, so the wings all go and skirts1 stays
// with its fire1. Ready-made types disregard the stored parts: type 1 with w = 2 and s = 3 still
// leaves skirts1, and its flame list stays empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, MakeRocket,
    ::testing::Values(
        BuildCase{"FreshInstallBuildsTheFirstReadyMade", std::nullopt, 0, 0, 0, "ready_a",
                  {"wing1", "skirts1"}, {}, {"body"}},
        BuildCase{"SecondReadyMadeKeepsItsOwnParts", 1, 1, 2, 3, "ready_b", {"skirts1"}, {}, {"body"}},
        BuildCase{"WingBeforeSkirtWhenItsNumberIsLower", 99, 1, 0, 2, "custom_b", {"wing1", "skirts3"},
                  {"wing1/fire1", "skirts3/fire1", "skirts3/fire2"}, {"body", "skirts3/skirts"}},
        BuildCase{"SkirtBeforeWingWhenItsNumberIsLower", 99, 0, 1, 0, "custom_a", {"wing2", "skirts1"},
                  {"skirts1/fire1", "wing2/fire1"}, {"body", "wing2/wingL", "skirts1/skirts"}},
        BuildCase{"FlamesOfAPartInNumberOrderUpToNine", 99, 0, 0, 1, "custom_a", {"wing1", "skirts2"},
                  {"wing1/fire1", "wing1/fire2", "skirts2/fire1", "skirts2/fire3"},
                  {"body", "wing1/wingL", "wing1/wingR", "skirts2/skirts"}},
        BuildCase{"TypeTwoIsTheCustomRocket", 2, 0, 2, 2, "custom_a", {"wing3", "skirts3"}, {"skirts3/fire1"},
                  {"body", "wing3/wingL", "skirts3/skirts"}},
        BuildCase{"KeptPartsWithoutFlamesLeaveTheTemplatesOwn", 99, 0, 2, 3, "custom_a", {"wing3", "skirts4"}, {},
                  {"body", "wing3/wingL", "skirts4/skirts"}},
        BuildCase{"WingNumberWithoutAChildLeavesNoWing", 99, 0, 8, 0, "custom_a", {"skirts1"}, {"skirts1/fire1"},
                  {"body", "skirts1/skirts"}},
        BuildCase{"NegativePartNumbersKeepNothing", 99, 1, -1, -1, "custom_b", {}, {}, {"body"}},
        BuildCase{"BodyWithoutATemplateBuildsTheFirstBody", 99, 7, 0, 0, "custom_a", {"wing1", "skirts1"},
                  {"wing1/fire1", "wing1/fire2", "skirts1/fire1"},
                  {"body", "wing1/wingL", "wing1/wingR", "skirts1/skirts"}},
        BuildCase{"NegativeBodyBuildsTheFirstBody", 99, -1, 1, 3, "custom_a", {"wing2", "skirts4"}, {"wing2/fire1"},
                  {"body", "wing2/wingL", "skirts4/skirts"}},
        BuildCase{"TypeWithoutATemplateBuildsTheFirstReadyMade", 5, 0, 0, 0, "ready_a", {"wing1", "skirts1"}, {},
                  {"body"}},
        BuildCase{"NegativeTypeBuildsTheFirstReadyMade", -3, 0, 0, 0, "ready_a", {"wing1", "skirts1"}, {},
                  {"body"}}),
    [](const auto& info) { return std::string(info.param.label); });

// The offset is a fraction of the rocket's own size: on the 200 x 400 template {0.5, -0.25} has to
// give the position (100, -100).
struct PlaceCase {
  const char* label;
  eng::Vec2 offset;
  bool isRigid;
};

class MakeRocketPlacement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(MakeRocketPlacement, SitsUnturnedAtTheShiftedCentreAndCollidesOnlyWhenRigid) {
  const PlaceCase& c = GetParam();
  RocketStage stage(kFixtureAssets);
  ASSERT_TRUE(stage.started());
  RocketStore::setType(99);
  BuiltRocket built = RocketBuilder::build(kReady, kCustom, stage.panel(), c.offset, c.isRigid);
  ASSERT_NE(built.rocket, nullptr);
  eng::Node* rocket = built.rocket;
  // the template is 200 x 400, placed at (30, 40), turned by 30° and doubled
  EXPECT_EQ(rocket->anchoredPosition(), c.offset.scaled({200, 400}));
  EXPECT_FLOAT_EQ(rocket->localPosition().z, 0);
  EXPECT_EQ(rocket->localScale(), (eng::Vec3{1, 1, 1}));
  // The w of a rotation is the cosine of half its angle, so 1 means unturned; the template's own
  // 30° would leave about 0.966.
  EXPECT_NEAR(rocket->localRotation().w, 1, 1e-6);
  // Both components are expected on the rocket in either case; isRigid switches them on or off and
  // does not decide whether they exist.
  auto* body = rocket->getComponent<eng::TriggerBody>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->simulated, c.isRigid);
  auto* contacts = rocket->getComponent<RocketContacts>();
  ASSERT_NE(contacts, nullptr);
  EXPECT_EQ(contacts->enabled(), c.isRigid) << "a rocket on show hears no contacts";
}

INSTANTIATE_TEST_SUITE_P(Cases, MakeRocketPlacement,
                         ::testing::Values(PlaceCase{"LaunchAtCentre", {0, 0}, false},
                                           PlaceCase{"GameAtCentre", {0, 0}, true},
                                           PlaceCase{"ShiftedBySize", {0.5f, -0.25f}, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(MakeRocketWithoutTemplates, BuildsNothingAndSaysSo) {
  RocketStage stage(kFixtureAssets);
  ASSERT_TRUE(stage.started());
  // Has to come before setType(99): the fresh type 0 turns to the empty ready-made list, while 99
  // would build from kCustom.
  EXPECT_EQ(RocketBuilder::build({}, kCustom, stage.panel(), {0, 0}, true).rocket, nullptr);
  RocketStore::setType(99);
  EXPECT_EQ(RocketBuilder::build(kReady, {}, stage.panel(), {0, 0}, true).rocket, nullptr);
  EXPECT_EQ(RocketBuilder::build(kReady, {{"rk/no_such_rocket"}}, stage.panel(), {0, 0}, true).rocket, nullptr);
  EXPECT_EQ(RocketBuilder::build(kReady, kCustom, nullptr, {0, 0}, true).rocket, nullptr);
  // None of the failed builds may leave a node behind in the panel.
  EXPECT_EQ(stage.panel()->childCount(), 0);
}

TEST(RocketChoice, IsStoredUnderItsKeysWithFreshDefaults) {
  RocketStage stage(kFixtureAssets);
  ASSERT_TRUE(stage.started());
  // Started at -1 so that the zeros expected below can come from parts() alone.
  int b = -1, w = -1, s = -1;
  RocketStore::parts(b, w, s);
  EXPECT_EQ(RocketStore::type(), 0);
  EXPECT_EQ((std::vector<int>{b, w, s}), (std::vector<int>{0, 0, 0}));

  RocketStore::setType(99);
  RocketStore::setParts(2, 3, 1);
  // The fallback of -1 tells a missing key from a stored number.
  EXPECT_EQ(Prefs::getInt("ROCKETTYPE", -1), 99);
  EXPECT_EQ(Prefs::getInt("ROCKETBASE", -1), 2);
  EXPECT_EQ(Prefs::getInt("ROCKETWING", -1), 3);
  EXPECT_EQ(Prefs::getInt("ROCKETSKIRTS", -1), 1);
  RocketStore::parts(b, w, s);
  EXPECT_EQ((std::vector<int>{b, w, s}), (std::vector<int>{2, 3, 1}));
}

// Both numbers count as custom, but typeOfPlace turns 2 into 99, so one value is stored for that
// rocket; 3 stays 3.
TEST(RocketChoice, TwoAndNinetyNineAreTheCustomRocket) {
  struct Case {
    int no;
    bool custom;
    int stored;
  };
  for (Case c : {Case{0, false, 0}, Case{1, false, 1}, Case{2, true, 99}, Case{99, true, 99}, Case{3, false, 3}}) {
    EXPECT_EQ(RocketStore::isCustom(c.no), c.custom) << c.no;
    EXPECT_EQ(RocketStore::typeOfPlace(c.no), c.stored) << c.no;
  }
}

// The game's own rockets: every body with every wing and skirt keeps exactly that pair, with
// flames to show and its body, wing and skirt images to darken.
TEST(GameRockets, EveryPartPairBuildsWithFlames) {
  RocketStage stage(PLOMET_SOURCE_ASSETS);
  ASSERT_TRUE(stage.started());
  std::vector<eng::TemplateRef> ready{{"rockets/ready0"}, {"rockets/ready1"}};
  std::vector<eng::TemplateRef> custom{{"rockets/custom0"}, {"rockets/custom1"}, {"rockets/custom2"}};
  constexpr int kVariants = 4;
  RocketStore::setType(99);
  for (int b = 0; b < static_cast<int>(custom.size()); ++b) {
    for (int w = 0; w < kVariants; ++w) {
      for (int s = 0; s < kVariants; ++s) {
        RocketStore::setParts(b, w, s);
        BuiltRocket built = RocketBuilder::build(ready, custom, stage.panel(), {0, 0}, false);
        ASSERT_NE(built.rocket, nullptr);
        std::string pair = "wing" + std::to_string(w + 1) + " skirts" + std::to_string(s + 1);
        EXPECT_EQ(variantsLeft(built.rocket), (Names{"wing" + std::to_string(w + 1), "skirts" + std::to_string(s + 1)}))
            << b << " " << pair;
        EXPECT_FALSE(built.flames.empty()) << b << " " << pair;
        EXPECT_GE(built.burnImages.size(), 3u) << b << " " << pair;
        // Takes the rocket away at once, so the next build starts with an empty panel.
        built.rocket->destroyImmediate();
      }
    }
  }
  for (int type = 0; type < static_cast<int>(ready.size()); ++type) {
    // The store still holds the last parts of the loops above, 2, 3 and 3, so finding wing1 and
    // skirts1 also shows that ready-made rockets ignore them.
    RocketStore::setType(type);
    BuiltRocket built = RocketBuilder::build(ready, custom, stage.panel(), {0, 0}, false);
    ASSERT_NE(built.rocket, nullptr);
    EXPECT_EQ(variantsLeft(built.rocket), (Names{"wing1", "skirts1"})) << type;
    // Looks for the node itself, because the fixture cases expect the collected flame list of a
    // ready-made rocket to be empty.
    EXPECT_NE(built.rocket->find("skirts1/fire1"), nullptr) << type;
    EXPECT_GE(built.burnImages.size(), 3u) << type;
    built.rocket->destroyImmediate();
  }
}

}  // namespace
