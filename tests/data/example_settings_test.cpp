// SPDX-License-Identifier: GPL-3.0-or-later
// The installed example plomet.conf lists every setting of the option table with a default the
// game takes, and the lock example is a lock the game applies.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "app/game_options.h"
#include "engine/runtime/options.h"
#include "tests/engine/scratch_folder.h"

namespace {

using eng::Options;

// A file that cannot be opened gives an empty string, not an error, so a test that needs content
// has to check what it got.
std::string readText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The example's settings, commented out as "#key=value" or "#key" (a comment has "# " instead).
std::map<std::string, std::string> commentedSettings(const std::string& text) {
  std::map<std::string, std::string> settings;
  // The key must follow "#" directly, so a "# " comment, a blank line or an uncommented setting
  // does not match. The first "=" ends the key: "#a=b=c" gives key "a" and value "b=c".
  const std::regex setting(R"(^#([a-z0-9_-]+)(?:=(.*))?$)");
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    // When "=value" is absent the second group is unmatched and converts to an empty string, so
    // "#key" and "#key=" are stored alike. A repeated key keeps its last value.
    if (std::regex_match(line, m, setting)) settings[m[1]] = m[2];
  }
  return settings;
}

// `args` is taken by value because argv points into its strings, which must stay writable and
// alive until the parse is done.
Options commandLine(std::vector<std::string> args) {
  Options o(gameOptionSpecs());
  std::vector<char*> argv{const_cast<char*>("plomet")};
  for (auto& a : args) argv.push_back(a.data());
  std::string error;
  EXPECT_TRUE(o.parseCommandLine(static_cast<int>(argv.size()), argv.data(), error)) << error;
  return o;
}

TEST(ExampleSettings, ListsEverySettingOfTheTableAndNoOther) {
  const auto example = commentedSettings(readText(PLOMET_SOURCE_DATA "/plomet.conf"));
  ASSERT_FALSE(example.empty());
  for (const auto& spec : gameOptionSpecs()) {
    const bool setting = spec.place != eng::OptionPlace::commandLine;
    // The map holds a key at most once, so the count is 1 for a setting and 0 for an option that
    // only the command line takes.
    EXPECT_EQ(example.count(spec.name), setting ? 1u : 0u) << spec.name;
  }
  const auto specs = gameOptionSpecs();
  // The loop above cannot see a key that no spec has, such as a misspelt one, so the example is
  // also checked against the table.
  for (const auto& [key, value] : example) {
    EXPECT_TRUE(std::any_of(specs.begin(), specs.end(), [&](const auto& s) { return s.name == key; }))
        << key << " is no setting of the game";
  }
}

// Every default the example gives, taken out of its comment, is a line the game takes.
TEST(ExampleSettings, ItsDefaultsAreValuesTheGameTakes) {
  eng::test::ScratchFolder folder;
  std::string uncommented;
  for (const auto& [key, value] : commentedSettings(readText(PLOMET_SOURCE_DATA "/plomet.conf"))) {
    // A key without a value offers no default to try and is left out.
    if (!value.empty()) uncommented += key + "=" + value + "\n";
  }
  std::ofstream(folder / "plomet.conf") << uncommented;
  Options o(gameOptionSpecs());
  std::string lockProblem;
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(o.load({{}, {}, folder / "plomet.conf"}, commandLine({"--headless"}), lockProblem));
  // A load can return true and still print a complaint, so stderr must be empty as well.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(ExampleSettings, TheLockExampleIsALockThatApplies) {
  const auto example = commentedSettings(readText(PLOMET_SOURCE_DATA "/lock.conf.example"));
  // Without enough entries the loop at the end would pass with little or nothing checked.
  ASSERT_GE(example.size(), 5u);
  eng::test::ScratchFolder folder;
  std::string lock;
  // A key without a value goes in as a bare "key" line, the form it has in the example.
  for (const auto& [key, value] : example) lock += value.empty() ? key + "\n" : key + "=" + value + "\n";
  std::ofstream(folder / "lock.conf") << lock;
  Options o(gameOptionSpecs());
  std::string problem;
  ASSERT_TRUE(o.load({folder / "lock.conf", {}, {}}, Options(gameOptionSpecs()), problem)) << problem;
  for (const auto& [key, value] : example) EXPECT_TRUE(o.locked(key)) << key;
}

}  // namespace
