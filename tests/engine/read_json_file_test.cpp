// SPDX-License-Identifier: GPL-3.0-or-later
// Scene, template and script files are read by one reader: whatever a file holds, it gives the
// JSON or an error naming the file, and never throws (a number beyond a double used to end the
// game at load).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/runtime/resources.h"
#include "tests/engine/scratch_folder.h"

namespace eng {
namespace {

struct JsonFileCase {
  const char* name;
  const char* text;
  const char* errorMentions;  // null: reads
};

class ReadJsonFile : public ::testing::TestWithParam<JsonFileCase> {};

TEST_P(ReadJsonFile, GivesTheJsonOrNamesTheFile) {
  const JsonFileCase& c = GetParam();
  test::ScratchFolder folder;
  const auto file = folder / "scene.json";
  std::ofstream(file) << c.text;
  std::string error;
  const auto json = readJsonFile(file, error);
  if (!c.errorMentions) {
    EXPECT_TRUE(json) << error;
    return;
  }
  EXPECT_FALSE(json);
  EXPECT_NE(error.find("scene.json"), std::string::npos) << error;
  EXPECT_NE(error.find(c.errorMentions), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadJsonFile,
    ::testing::Values(JsonFileCase{"good", R"({"nodes": [1e308]})", nullptr},
                      JsonFileCase{"badSyntax", R"({"nodes": [1,]})", "not valid JSON"},
                      JsonFileCase{"numberBeyondADouble", R"({"nodes": [1e999]})", "not valid JSON"},
                      JsonFileCase{"truncated", R"({"nodes": [)", "not valid JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
