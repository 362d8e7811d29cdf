// SPDX-License-Identifier: GPL-3.0-or-later
// Curves, gradients and particle settings in scene files: a mistake is reported with the file
// and the JSON path down to the bad key, and what a dump writes reads back the same.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/curve_field.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/particle_settings_field.h"
#include "tests/engine/headless_engine.h"

namespace eng {
namespace {
using json = nlohmann::json;

// Checks how curves, gradients and particle settings are read from and written to scene JSON
// through FieldCodec. The error cases build a whole scene with SceneLoader, so the message gathers
// the file name, the path of the component and the path inside its settings. The remaining tests
// use a FieldReader directly: one pins down the exact error text, and the others read a value,
// write it, read it again and compare the results.
struct SettingsErrorCase {
  std::string name;
  std::string settings;
  std::string path;     // below the component
  std::string mention;  // part of what was expected
};

class ParticleSettingsFieldErrorTest : public testing::TestWithParam<SettingsErrorCase> {};

TEST_P(ParticleSettingsFieldErrorTest, NamesFileAndPath) {
  const SettingsErrorCase& c = GetParam();
  // The engine serves only to supply resources to the loader. No scene is opened in it, as the
  // build is expected to fail.
  test::HeadlessEngine h;
  json nodes = json::array({{{"name", "Smoke"},
                             {"components",
                              json::array({{{"type", "ParticleEmitter"},
                                            {"settings", json::parse(c.settings)}}})}}});
  SceneLoader loader(h.engine.resources());
  std::string error;
  EXPECT_FALSE(loader.buildSceneFromJson("smoke", {{"nodes", nodes}}, "smoke.json", error));
  // Finding the text at position 0 means the message must begin with the file name.
  EXPECT_EQ(error.rfind("smoke.json: ", 0), 0u) << error;
  // The ": expected" directly after the path shows that the path ends at the bad value. With an
  // empty c.path, it must end at "settings" itself.
  EXPECT_NE(error.find("/components/0/settings" + c.path + ": expected"), std::string::npos)
      << error;
  EXPECT_NE(error.find(c.mention), std::string::npos) << error;
}

// Indexes count from 0: in BadBurst the second entry, [1], lacks a count, so the path ends in
// /bursts/1. CurveKeysOutOfOrder repeats time 0, which is refused because times must rise
// strictly. GradientKeyTooShort has a time and only two of the three colour numbers.
INSTANTIATE_TEST_SUITE_P(
    Settings, ParticleSettingsFieldErrorTest,
    testing::Values(
        SettingsErrorCase{"NotAnObject", "5", "", "an object of particle settings"},
        SettingsErrorCase{"UnknownSetting", R"({"sparkle": 1})", "/sparkle", "unknown particle setting"},
        SettingsErrorCase{"OutOfRange", R"({"rate": -1})", "/rate", ">= 0"},
        SettingsErrorCase{"BadBurst", R"({"bursts": [[0, 2], [1]]})", "/bursts/1", "[time, count]"},
        SettingsErrorCase{"CurveKeysOutOfOrder", R"({"sizeOverLife": {"keys": [[0, 1], [0, 2]]}})",
                          "/sizeOverLife/keys/1", "must be after"},
        SettingsErrorCase{"GradientKeyTooShort", R"({"colorOverLife": {"keys": [[0, 1, 1]]}})",
                          "/colorOverLife/keys/0", "[time, r, g, b]"},
        SettingsErrorCase{"CurveWithoutKeys", R"({"sizeOverLife": [1, 2]})", "/sizeOverLife",
                          "an object with \"keys\""}),
    [](const testing::TestParamInfo<SettingsErrorCase>& info) { return info.param.name; });

TEST(CurveFieldTest, ErrorPutsTheKeyUnderTheField) {
  FieldReader reader(nullptr, "curves.json");
  // Stands for a caller that has already descended into a field called "fade". The codec must put
  // /keys/1 below it in the error, yet leave the reader's own path at /fade, so that later fields
  // get correct paths.
  reader.pushPath("fade");
  Curve curve;
  EXPECT_FALSE(FieldCodec<Curve>::read(json::parse(R"({"keys": [[1, 0], [0.5, 1]]})"), curve, reader));
  EXPECT_EQ(reader.error(),
            "curves.json: at /fade/keys/1: expected a valid curve (time 0.5 must be after 1)");
  EXPECT_EQ(reader.jsonPath(), "/fade") << "the reader's path is left as it was";
}

TEST(CurveFieldTest, WrittenValuesReadBackTheSame) {
  FieldReader reader(nullptr, "dump.json");
  Curve curve;
  Gradient gradient;
  // The curve mixes a key without tangents and one with two different tangents, so swapped or
  // dropped tangents show up in the comparison. The second gradient key has a fifth number, its
  // alpha.
  ASSERT_TRUE(FieldCodec<Curve>::read(json::parse(R"({"keys": [[0, 1], [0.5, 2, 3, -4]]})"),
                                      curve, reader));
  ASSERT_TRUE(FieldCodec<Gradient>::read(
      json::parse(R"({"keys": [[0, 1, 0.5, 0], [1, 0, 0, 1, 0.25]]})"), gradient, reader));
  Curve curveBack;
  Gradient gradientBack;
  ASSERT_TRUE(FieldCodec<Curve>::read(FieldCodec<Curve>::write(curve), curveBack, reader));
  ASSERT_TRUE(FieldCodec<Gradient>::read(FieldCodec<Gradient>::write(gradient), gradientBack, reader));
  EXPECT_EQ(curveBack.keys(), curve.keys());
  EXPECT_EQ(gradientBack.keys(), gradient.keys());
  // Alpha is compared with a fixed number, since two reads that both lost it would still agree
  // with each other.
  EXPECT_EQ(gradient.keys()[1].color.a, 0.25f);
}

TEST(ParticleSettingsFieldTest, WrittenSettingsReadBackTheSame) {
  FieldReader reader(nullptr, "dump.json");
  ParticleSettings settings;
  ASSERT_TRUE(FieldCodec<ParticleSettings>::read(json::parse(R"({
      "rate": 3, "bursts": [[0.5, 4]], "lifetime": [1, 2], "startSpeed": 7, "direction": 45,
      "spread": 30, "startSize": [0.5, 1.5], "sizeOverLife": {"keys": [[0, 1], [1, 0]]},
      "colorOverLife": {"keys": [[0, 1, 0, 0]]}, "gravity": [0, -9], "duration": 2,
      "looping": false, "maxParticles": 50})"),
                                                 settings, reader))
      << reader.error();
  json written = FieldCodec<ParticleSettings>::write(settings);
  ParticleSettings back;
  ASSERT_TRUE(FieldCodec<ParticleSettings>::read(written, back, reader)) << reader.error();
  // Comparing the two dumps covers each field that write puts out. The checks below tie some of
  // them to the input, in case both passes changed a value in the same way.
  EXPECT_EQ(FieldCodec<ParticleSettings>::write(back), written);
  EXPECT_EQ(written["bursts"], json::parse("[[0.5, 4]]"));
  EXPECT_EQ(written["looping"], false);
  EXPECT_EQ(written["lifetime"], json::parse("[1, 2]"));
}

}  // namespace
}  // namespace eng
