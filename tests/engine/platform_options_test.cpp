// SPDX-License-Identifier: GPL-3.0-or-later
// Settings in layers and the device facts worked out from them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/platform/platform.h"
#include "engine/runtime/options.h"
#include "tests/engine/scratch_folder.h"

namespace eng {
namespace {

Options makeOptions() {
  return Options({{"fullscreen", false, ""}, {"windowed", false, ""}, {"lang", true, ""},
                  {"nosound", false, ""}, {"window", true, ""}});
}

bool parse(Options& o, std::vector<std::string> args, std::string& error) {
  std::vector<char*> argv{const_cast<char*>("plomet")};
  for (auto& a : args) argv.push_back(a.data());
  return o.parseCommandLine(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(Options, CommandLineForms) {
  Options o = makeOptions();
  std::string error;
  ASSERT_TRUE(parse(o, {"--lang", "ja", "--window=400x700", "--nosound"}, error)) << error;
  EXPECT_EQ(o.get("lang"), "ja");
  EXPECT_EQ(o.get("window"), "400x700");
  EXPECT_TRUE(o.flag("nosound"));
  EXPECT_FALSE(o.flag("fullscreen"));
}

TEST(Options, MistakesAreNamed) {
  struct Case { std::vector<std::string> args; const char* mentions; };
  for (const Case& c : {Case{{"--colour"}, "unknown option \"colour\""}, Case{{"--lang"}, "needs a value"},
                        Case{{"stray"}, "unexpected argument"}}) {
    Options o = makeOptions();
    std::string error;
    EXPECT_FALSE(parse(o, c.args, error));
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

TEST(Options, CommandLineWinsOverTheConfigFile) {
  test::ScratchFolder folder;
  std::ofstream(folder / "plomet.conf") << "# parents' switches\nnosound\nlang = en\nfullscreen=1\n";
  Options o = makeOptions();
  std::string error;
  ASSERT_TRUE(o.readConfigFile((folder / "plomet.conf").string(), error)) << error;
  ASSERT_TRUE(parse(o, {"--lang", "ja", "--windowed"}, error));
  EXPECT_EQ(o.get("lang"), "ja");
  EXPECT_TRUE(o.flag("nosound"));
  EXPECT_FALSE(o.has("fullscreen"));  // the later layer's window mode wins
  std::ofstream(folder / "bad.conf") << "volume=11\n";
  EXPECT_FALSE(o.readConfigFile((folder / "bad.conf").string(), error));
  EXPECT_NE(error.find("bad.conf:1"), std::string::npos) << error;
  EXPECT_TRUE(o.readConfigFile((folder / "missing.conf").string(), error));
}

TEST(Options, Sizes) {
  struct Case { const char* text; bool ok; int w, h; };
  for (const Case& c : {Case{"750x1334", true, 750, 1334}, Case{"0x10", false, 0, 0}, Case{"10x", false, 0, 0},
                        Case{"x10", false, 0, 0}, Case{"10x10x", false, 0, 0}, Case{"-5x10", false, 0, 0},
                        Case{"99999x10", false, 0, 0}}) {
    auto size = Options::parseSize(c.text);
    EXPECT_EQ(size.has_value(), c.ok) << c.text;
    if (size && c.ok) {
      EXPECT_EQ(*size, std::make_pair(c.w, c.h)) << c.text;
    }
  }
}

TEST(Platform, LanguageIsJapaneseOnlyWhenAskedFor) {
  struct Case { const char* override; const char* lang; const char* expected; };
  for (const Case& c : {Case{"ja", "", "ja"}, Case{"en", "ja_JP.UTF-8", "en"}, Case{"", "ja_JP.UTF-8", "ja"},
                        Case{"", "de_DE.UTF-8", "en"}, Case{"ja_JP", "", "ja"}}) {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(var);
    setenv("LANG", c.lang, 1);
    EXPECT_EQ(Platform::detectLanguage(c.override), c.expected) << c.override << " / " << c.lang;
  }
}

TEST(Platform, SafeAreaAndDensity) {
  auto area = Platform::parseSafeArea("0,0,88,34");
  ASSERT_TRUE(area);
  EXPECT_EQ(area->top, 88);
  EXPECT_EQ(area->bottom, 34);
  for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "1,2,-3,4", "a,b,c,d", "1,2,3,4x"}) {
    EXPECT_FALSE(Platform::parseSafeArea(bad)) << bad;
  }
  EXPECT_FLOAT_EQ(Platform::densityForScreenHeight(1334), 2.0f);
  EXPECT_FLOAT_EQ(Platform::densityForScreenHeight(0), 2.0f);
}

TEST(Platform, OnlyWebPagesAreOpened) {
  EXPECT_FALSE(Platform::openUrl("file:///etc/passwd"));
  EXPECT_FALSE(Platform::openUrl("market://details?id=x"));
  EXPECT_FALSE(Platform::openUrl("javascript:alert(1)"));
}

}  // namespace
}  // namespace eng
