// SPDX-License-Identifier: GPL-3.0-or-later
// Scene and template files that cannot be built are refused with a message naming the file, the
// JSON path and what was expected there; a good one builds with its references resolved.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/resources.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/click_message.h"
#include "engine/ui/image.h"
#include "tests/engine/core/core_engine.h"

namespace eng {
namespace {

// One broken scene and what its error must say. Each entry of mentions has to occur somewhere in
// the message; their order and the words between them are left open.
struct LoaderError {
  const char* name;
  const char* sceneJson;  // null: load the fixture scene "core_bad_syntax" from its file
  std::vector<std::string> mentions;
};

// Places are JSON pointers with indexes from 0, so /nodes/0/children/1/pos is the pos of C, the
// second child of A. For an error inside a template the message must hold both the place of the
// reference in the scene and the template's file with the place in it.
const LoaderError kLoaderErrors[] = {
    {"badSyntax", nullptr, {"core_bad_syntax.json", "not valid JSON"}},
    {"noNodesList", R"({"roots": []})", {"inline.json", "\"nodes\""}},
    {"unknownNodeKey", R"({"nodes": [{"name": "A", "colour": 1}]})", {"inline.json", "/nodes/0/colour"}},
    {"unknownType", R"({"nodes": [{"name": "A", "components": [{"type": "NoSuchThing"}]}]})",
     {"inline.json", "/nodes/0/components/0/type", "NoSuchThing"}},
    {"unknownField", R"({"nodes": [{"name": "A", "components": [{"type": "Image", "shine": 1}]}]})",
     {"inline.json", "/nodes/0/components/0/shine", "Image", "raycastTarget"}},
    {"wrongFieldType", R"({"nodes": [{"name": "A", "components": [{"type": "Image", "raycastTarget": "yes"}]}]})",
     {"inline.json", "/nodes/0/components/0/raycastTarget", "true or false"}},
    {"wrongNodeKeyTypeDeepDown",
     R"({"nodes": [{"name": "A", "children": [{"name": "B"}, {"name": "C", "pos": [1, "2"]}]}]})",
     {"inline.json", "/nodes/0/children/1/pos", "[x, y]"}},
    {"missingSprite", R"({"nodes": [{"name": "A", "components": [{"type": "Image", "sprite": "core/nope"}]}]})",
     {"inline.json", "/nodes/0/components/0/sprite", "core/nope"}},
    {"missingTemplate", R"({"nodes": [{"template": "core/Nope"}]})",
     {"inline.json", "/nodes/0/template", "core/Nope"}},
    {"templateIncludingItself", R"({"nodes": [{"template": "core/Self"}]})",
     {"inline.json", "/nodes/0/template", "Self.json", "/template", "itself"}},
    {"errorInsideATemplate", R"({"nodes": [{"name": "A", "children": [{"template": "core/BadField"}]}]})",
     {"inline.json", "/nodes/0/children/0/template", "BadField.json", "/components/0/shine"}},
    // A generated file names its generator at its top only, and with a name.
    {"generatorMarkerOnANode", R"({"nodes": [{"name": "A", "generated_by": "tools/x.py"}]})",
     {"inline.json", "/nodes/0/generated_by", "a node key"}},
    {"generatorMarkerOnATemplateReference",
     R"({"nodes": [{"template": "core/Marked", "generated_by": "tools/x.py"}]})",
     {"inline.json", "/nodes/0/generated_by", "a node key"}},
    {"sceneMarkerThatNamesNothing", R"({"generated_by": 1, "nodes": []})",
     {"inline.json", "/generated_by", "the name of the generator"}},
    {"templateMarkerThatNamesNothing", R"({"nodes": [{"template": "core/MarkedWithoutName"}]})",
     {"inline.json", "MarkedWithoutName.json", "/generated_by", "the name of the generator"}},
    {"otherKeyAtTheTop", R"({"generatedBy": "tools/x.py", "nodes": []})",
     {"inline.json", "/generatedBy", "only \"nodes\""}},
    {"referenceToNoNode",
     R"({"nodes": [{"name": "A", "components": [{"type": "ClickMessage", "target": "A/Nowhere"}]}]})",
     {"inline.json", "/nodes/0/components/0/target", "A/Nowhere"}},
};

// Holds the resources and the build step apart from any test parameter, so the table of errors and
// the plain tests below can share them.
class SceneLoading : public ::testing::Test {
 protected:
  // Returns the scene, or null with the reason in error. The loader lives for this call alone,
  // while the resources stay for the whole test.
  std::unique_ptr<Scene> build(const char* sceneJson, std::string& error) {
    SceneLoader loader(resources);
    // Bad syntax has to come from a file: json::parse below throws on it, and the loader would
    // never see the text.
    if (!sceneJson) return loader.buildScene("core_bad_syntax", error);
    // "inline.json" is no file on disk; it is the name the messages are to give for this JSON,
    // which the table looks for.
    return loader.buildSceneFromJson("inline", nlohmann::json::parse(sceneJson), "inline.json", error);
  }
  // Templates and sprites named in the tests, such as core/Panel, are looked up in the fixture
  // assets, so the expected sizes and children depend on those files.
  Resources resources{test::kFixtureAssets, {}};
};

// Adds the parameter to the shared fixture by way of WithParamInterface, since SceneLoading is
// already a Test and TestWithParam would bring in a second one.
class LoaderErrors : public SceneLoading, public ::testing::WithParamInterface<LoaderError> {};

TEST_P(LoaderErrors, NameTheFileAndThePlace) {
  std::string error;
  EXPECT_EQ(build(GetParam().sceneJson, error), nullptr);
  // Prints the whole message on a miss, as the wanted piece alone would not show what the loader
  // said instead.
  for (const std::string& m : GetParam().mentions) EXPECT_NE(error.find(m), std::string::npos) << m << " in: " << error;
}

INSTANTIATE_TEST_SUITE_P(Files, LoaderErrors, ::testing::ValuesIn(kLoaderErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// The scene refers to a template and changes part of it: name, position and the Image's colour are
// given anew, one child is added, and the rest has to come from the template.
TEST_F(SceneLoading, BuildsTemplatesWithOverridesAndResolvedReferences) {
  std::string error;
  auto scene = build(R"({"nodes": [
      {"name": "Canvas", "children": [
        {"template": "core/Panel", "name": "Dialog", "pos": [0, 50],
         "components": [{"type": "Image", "color": "#ff000080"}],
         "children": [{"name": "Extra"}]}]},
      {"name": "Wiring", "components": [{"type": "ClickMessage", "target": "Canvas/Dialog/Close"}]}]})",
                     error);
  ASSERT_NE(scene, nullptr) << error;
  // Found under the name given in the scene, which replaces the template's own.
  Node* dialog = scene->findPath("Canvas/Dialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->sizeDelta(), (Vec2{300, 200}));  // from the template
  EXPECT_EQ(dialog->anchoredPosition(), (Vec2{0, 50}));  // from the scene
  ASSERT_EQ(dialog->components().size(), 1u);  // the listed Image overrides, not adds
  auto* image = dialog->getComponent<Image>();
  // The scene's Image entry lists a colour and no sprite, so a sprite here shows that the override
  // kept the template's other fields.
  ASSERT_NE(image->sprite, nullptr);
  // The last two digits of #ff000080 are the alpha: hex 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(image->color.a, 128 / 255.0f, 1e-6f);
  // The template's own child Close and the scene's Extra. Children from the scene come after those
  // of the template, hence Extra at index 1.
  ASSERT_EQ(dialog->childCount(), 2);
  EXPECT_EQ(dialog->child(1)->name(), "Extra");
  // "." inside the template is its own root; scene paths start at a root of the scene.
  EXPECT_EQ(dialog->find("Close")->getComponent<ClickMessage>()->target, dialog);
  // This path runs through the new name Dialog to a node that only the template lists, so
  // references must be resolved once templates are expanded and renamed.
  EXPECT_EQ(scene->findPath("Wiring")->getComponent<ClickMessage>()->target, dialog->find("Close"));
}

// The counterpart of the marker cases in the error table: a marker that holds a name, at the top
// of a file, is accepted in the scene and in the template it refers to.
TEST_F(SceneLoading, SkipsTheGeneratorMarkerAtTheTopOfSceneAndTemplateFiles) {
  std::string error;
  auto scene = build(R"({"generated_by": "tools/make_fixture.py", "nodes": [{"template": "core/Marked"}]})",
                     error);
  ASSERT_NE(scene, nullptr) << error;
  // One root, from the one entry in "nodes": the marker has not turned into a node.
  ASSERT_EQ(scene->roots().size(), 1u);
  EXPECT_EQ(scene->roots()[0]->name(), "Marked");
  // The reference gives neither name nor size, so both come from the template, whose own marker
  // did not keep it from loading.
  EXPECT_EQ(scene->roots()[0]->sizeDelta(), (Vec2{10, 20}));
}

}  // namespace
}  // namespace eng
