// SPDX-License-Identifier: GPL-3.0-or-later
// A language is data only: a catalogue compiled from a small .po made here is offered by
// --lang, speaks its own words and its own record, and falls back to English message by message.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/game_options.h"
#include "base/language.h"
#include "catalog/captions.h"
#include "catalog/catalog.h"
#include "engine/platform/platform.h"
#include "engine/runtime/options.h"
#include "engine/runtime/runtime.h"
#include "tests/engine/scratch_folder.h"

namespace {

constexpr const char* kTestLanguage = R"(msgid ""
msgstr ""
"Language: eo\n"
"Content-Type: text/plain; charset=UTF-8\n"
"X-Date-Format: %Y-%m-%d\n"
"X-List-Title-Length: 6\n"

msgctxt "picture of no object"
msgid "Galaxy"
msgstr "Galaksio"

msgctxt "object 6/2"
msgid "Earth"
msgstr "Tero"

msgid "shooting date:{date}"
msgstr "foto de {date}"
)";

class AddedLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto po = folder / "eo.po";
    std::ofstream(po) << kTestLanguage;
    std::filesystem::create_directories(folder / "eo" / "LC_MESSAGES");
    const std::string compile = "msgfmt --check -o '" + (folder / "eo/LC_MESSAGES/plomet.mo").string() + "' '" +
                                po.string() + "'";
    ASSERT_EQ(std::system(compile.c_str()), 0) << compile;
    Language::useFolder(folder.path());
    runtime.platform = &platform;
  }
  void TearDown() override { Language::useFolder(PLOMET_TEST_LOCALE); }

  bool parseLang(const std::string& code, std::string& error) {
    eng::Options options(gameOptionSpecs());
    std::string flag = "--lang=" + code;
    char* argv[] = {const_cast<char*>("plomet"), flag.data()};
    return options.parseCommandLine(2, argv, error);
  }

  eng::test::ScratchFolder folder;
  eng::Platform platform;
  eng::Runtime runtime;
};

TEST_F(AddedLanguage, IsOfferedByLangAndSpeaksItsWords) {
  EXPECT_EQ(Language::shipped(), (std::vector<std::string>{"en", "eo"}));
  std::string error;
  EXPECT_TRUE(parseLang("eo", error)) << error;
  EXPECT_FALSE(parseLang("ja", error)) << "only what is shipped is offered";
  EXPECT_NE(error.find("(en|eo)"), std::string::npos) << error;

  platform.language = "eo";
  EXPECT_EQ(Captions::galaxyName(), "Galaksio");
  int no = 6, no2 = 2, chars = 0;
  std::string name, name2;
  Catalog::objectName(no, no2, name, name2, chars);
  EXPECT_EQ(name, "Tero");
  EXPECT_EQ(name2, "Tero") << "no reading aids unless the record says so";
  EXPECT_EQ(Language::record().dateFormat, "%Y-%m-%d");
  EXPECT_EQ(Language::record().listTitleChars, 6);
}

TEST_F(AddedLanguage, FallsBackToEnglishPerMessage) {
  platform.language = "eo";
  int no = 6, no2 = 0, chars = 0;
  std::string name, name2;
  Catalog::objectName(no, no2, name, name2, chars);
  EXPECT_EQ(name, "Mercury");
  EXPECT_EQ(Catalog::tips().front(), "Have you seen all the aliens?");
  // A code is never a path: one that leaves its folder reads nothing.
  platform.language = "eo/../eo";
  EXPECT_EQ(Captions::galaxyName(), "Galaxy");
  platform.language = "eo";
  // The record keeps the English values its header does not give.
  EXPECT_FALSE(Language::record().captionFillsLines);
  EXPECT_TRUE(Language::record().breaksAtSpaces);
}

}  // namespace
