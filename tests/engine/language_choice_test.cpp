// SPDX-License-Identifier: GPL-3.0-or-later
// The language the game speaks, chosen from the setting and the environment as gettext
// chooses, among the languages it ships.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "engine/platform/platform.h"
#include "engine/words/language_choice.h"

namespace eng {
namespace {

// Checks how a setting, the environment and the device's languages come down to one shipped
// language code, with "en" passed in as the fallback. The rules are tested first through
// chooseLanguage, which takes the environment as a lookup function, so its table of cases needs no
// real variable set. The step from one locale name to its candidate codes is then tested alone.
// Last, Platform::detectLanguage runs against the real process environment, which that test has to
// prepare and clear itself.
const std::vector<std::string> kShipped = {"en", "fr", "ja"};

TEST(LanguageChoice, FollowsGettextsOrder) {
  struct Case {
    const char* what;
    std::string chosen;  // --lang, or lang= in plomet.conf: both arrive as the setting
    std::map<std::string, std::string> environment;
    std::vector<std::string> device;
    const char* expected;
  };
  const Case cases[] = {
      {"--lang wins over everything", "fr", {{"LANGUAGE", "ja"}, {"LANG", "ja_JP.UTF-8"}}, {"ja"}, "fr"},
      {"the config's lang= is the same setting", "ja", {{"LC_ALL", "C"}}, {}, "ja"},
      {"the first shipped entry of LANGUAGE", "", {{"LANGUAGE", "fr:ja"}, {"LANG", "ja_JP.UTF-8"}}, {}, "fr"},
      {"LANGUAGE entries the game lacks are passed over", "", {{"LANGUAGE", "de:it_IT:ja"}}, {}, "ja"},
      {"LANG=C turns LANGUAGE off", "", {{"LANGUAGE", "ja"}, {"LANG", "C"}}, {}, "en"},
      {"LC_ALL=C wins over LANG", "", {{"LC_ALL", "C"}, {"LANG", "fr_FR.UTF-8"}}, {}, "en"},
      {"POSIX is C", "", {{"LC_MESSAGES", "POSIX"}, {"LANGUAGE", "fr"}}, {}, "en"},
      {"a territory falls back to its language", "", {{"LANG", "fr_CA.UTF-8"}}, {}, "fr"},
      {"LC_ALL before LC_MESSAGES before LANG", "", {{"LC_MESSAGES", "ja_JP"}, {"LANG", "fr_FR"}}, {}, "ja"},
      {"an unknown LANGUAGE list gives English", "", {{"LANGUAGE", "de:it"}, {"LANG", "ja_JP.UTF-8"}}, {}, "en"},
      {"an unshipped locale gives English", "", {{"LANG", "de_DE.UTF-8"}}, {"fr"}, "en"},
      // A machine with C.UTF-8 as its only locale: nothing here asks the C library, so a
      // French LANG still gives French, and C.UTF-8 leaves LANGUAGE on, as glibc does.
      {"C.UTF-8 as the only installed locale", "", {{"LANG", "fr_FR.UTF-8"}}, {}, "fr"},
      {"C.UTF-8 keeps LANGUAGE", "", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "ja"}}, {}, "ja"},
      {"C.UTF-8 alone is English", "", {{"LANG", "C.UTF-8"}}, {"fr"}, "en"},
      {"no locale at all asks the device", "", {}, {"de_DE", "fr_BE"}, "fr"},
      {"an empty LANGUAGE is unset", "", {{"LANGUAGE", ""}, {"LANG", "ja_JP.UTF-8"}}, {}, "ja"},
      {"codeset and modifier say nothing", "", {{"LANGUAGE", "ja_JP.eucJP@cjk"}}, {}, "ja"},
  };
  for (const Case& c : cases) {
    // Stands in for getenv: null means unset, while a variable set to nothing gives an empty
    // string, so the empty LANGUAGE case differs from a missing one. The pointer stays valid
    // because the case outlives the call.
    const auto lookup = [&c](const char* name) -> const char* {
      auto it = c.environment.find(name);
      return it == c.environment.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(chooseLanguage(c.chosen, lookup, kShipped, c.device, "en"), c.expected) << c.what;
  }
}

TEST(LanguageChoice, LocaleNamesTheirLanguages) {
  struct Case { const char* locale; std::vector<std::string> codes; };
  // The order of the codes counts: the exact territory comes before the bare language. A name that
  // is C or empty once its codeset is cut off yields no code.
  for (const Case& c : {Case{"pt_BR.UTF-8", {"pt_BR", "pt"}}, Case{"fr", {"fr"}}, Case{"C", {}},
                        Case{"C.UTF-8", {}}, Case{"", {}}, Case{".UTF-8", {}}}) {
    EXPECT_EQ(languagesOfLocale(c.locale), c.codes) << c.locale;
  }
}

TEST(LanguageChoice, TheProcessEnvironmentIsRead) {
  // These would outrank LANG, so values inherited from the shell running the tests would change
  // the result.
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(var);
  setenv("LANG", "ja_JP.UTF-8", 1);
  EXPECT_EQ(Platform::detectLanguage("", kShipped, "en"), "ja");
  EXPECT_EQ(Platform::detectLanguage("fr_FR", kShipped, "en"), "fr");
  // LANG stays at ja_JP.UTF-8 here: LANGUAGE is shown to win over a real locale.
  setenv("LANGUAGE", "fr:ja", 1);
  EXPECT_EQ(Platform::detectLanguage("", kShipped, "en"), "fr");
  unsetenv("LANGUAGE");
  unsetenv("LANG");
}

}  // namespace
}  // namespace eng
