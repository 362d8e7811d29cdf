// SPDX-License-Identifier: GPL-3.0-or-later
// The manual page and --help name the same options: none is left out of either.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/game_options.h"
#include "engine/runtime/option_help.h"

namespace {

// An unreadable path gives an empty string, which the test rejects before it compares anything.
std::string readText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Collects the first group of each match, once per name. Turning "\-" into "-" makes "name\-part"
// from the page equal to "name-part" from the help.
std::set<std::string> matches(const std::string& text, const std::regex& pattern) {
  std::set<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
    std::string name = (*it)[1];
    name = std::regex_replace(name, std::regex(R"(\\-)"), "-");
    found.insert(name);
  }
  return found;
}

std::string listed(const std::set<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += " " + n;
  return out;
}

TEST(ManualPage, NamesTheOptionsOfHelpAndNoOthers) {
  const std::string page = readText(PLOMET_SOURCE_DATA "/plomet.6");
  ASSERT_FALSE(page.empty());
  const std::string help = eng::optionHelp(gameOptionSpecs(), "plomet");

  // In troff a dash is "\-": long options "\-\-name\-part", short ones "\-h".
  const std::set<std::string> pageLong = matches(page, std::regex(R"(\\-\\-([a-z0-9]+(?:\\-[a-z0-9]+)*))"));
  // The character before must be neither a dash nor a backslash, which rules out the second dash
  // of "\-\-help"; the lookahead rules out a dash inside a word, as in "name\-part".
  const std::set<std::string> pageShort = matches(page, std::regex(R"((?:^|[^-\\])\\-([A-Za-z])(?![A-Za-z0-9]))"));
  // Only a name at the start of an indented line counts, with or without a short form before it: "
  // -h, --help" gives "help", while an option mentioned inside a description is passed over.
  const std::set<std::string> helpLong = matches(help, std::regex(R"((?:^|\n)  (?:-[A-Za-z], )? *--([a-z0-9-]+))"));
  const std::set<std::string> helpShort = matches(help, std::regex(R"((?:^|\n)  -([A-Za-z]), --)"));
  std::set<std::string> onlyInPage, onlyInHelp;
  for (const auto& n : pageLong) {
    if (!helpLong.count(n)) onlyInPage.insert("--" + n);
  }
  for (const auto& n : helpLong) {
    if (!pageLong.count(n)) onlyInHelp.insert("--" + n);
  }
  for (const auto& n : pageShort) {
    if (!helpShort.count(n)) onlyInPage.insert("-" + n);
  }
  for (const auto& n : helpShort) {
    if (!pageShort.count(n)) onlyInHelp.insert("-" + n);
  }
  // If the help's layout changed so that the patterns found almost nothing, the comparisons could
  // pass on near-empty sets; this floor stops that.
  EXPECT_GT(helpLong.size(), 30u);
  EXPECT_TRUE(onlyInPage.empty()) << "the manual names what --help does not:" << listed(onlyInPage);
  EXPECT_TRUE(onlyInHelp.empty()) << "the manual leaves out:" << listed(onlyInHelp);

  // The settings only the config files take are in the manual too.
  const std::size_t keysAt = help.find("Settings of the config files only:");
  ASSERT_NE(keysAt, std::string::npos);
  // The section runs to its first blank line. If none follows, the length computed from npos is
  // still larger than the rest, and substr stops at the end of the text.
  const std::string keysPart = help.substr(keysAt, help.find("\n\n", keysAt) - keysAt);
  for (const auto& key : matches(keysPart, std::regex(R"(\n  ([a-z0-9_-]+)=)"))) {
    // The page is searched as raw text here, so a key with a dash must stand in it with a plain
    // "-", not "\-".
    EXPECT_NE(page.find(key + "="), std::string::npos) << key;
  }
}

}  // namespace
