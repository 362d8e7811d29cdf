// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/words/language_choice.h"

#include <algorithm>

namespace eng {
namespace {

// Settles the language by trying one source after another and stopping at the first that decides.
// Each locale name goes through languagesOfLocale(), which yields its codes from precise to
// general, and firstShipped() picks the first of those the program has. C locales, "C.UTF-8"
// included, yield no codes, so they never match a shipped language.
bool isCLocale(const std::string& locale) {
  return locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0;
}

// The first language of `candidates` that is shipped, or empty.
std::string firstShipped(const std::vector<std::string>& candidates, const std::vector<std::string>& shipped) {
  for (const std::string& c : candidates) {
    if (std::find(shipped.begin(), shipped.end(), c) != shipped.end()) return c;
  }
  return {};
}

// An unset variable reads as an empty one, so the callers treat both alike.
std::string valueOf(const EnvironmentLookup& environment, const char* name) {
  const char* v = environment(name);
  return v ? v : "";
}

}  // namespace

std::vector<std::string> languagesOfLocale(const std::string& locale) {
  if (locale.empty() || isCLocale(locale)) return {};
  // language[_territory][.codeset][@modifier]: the codeset and modifier say nothing of the words.
  const std::string name = locale.substr(0, locale.find_first_of(".@"));
  if (name.empty()) return {};
  std::vector<std::string> codes{name};
  // A name such as "_CA" has no language before the underscore and must not add an empty code.
  if (const std::size_t underscore = name.find('_'); underscore != std::string::npos && underscore > 0) {
    codes.push_back(name.substr(0, underscore));
  }
  return codes;
}

std::string chooseLanguage(const std::string& chosen, const EnvironmentLookup& environment,
                           const std::vector<std::string>& shipped, const std::vector<std::string>& systemPreferred,
                           const std::string& fallback) {
  // Returned without a look at `shipped`, so the result may be a code that is not in it.
  if (!chosen.empty()) return chosen;
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = valueOf(environment, name);
    if (!locale.empty()) break;
  }
  // Narrower than isCLocale(): under "C.UTF-8" the LANGUAGE list still counts, and without a list
  // that locale ends at the fallback.
  if (locale == "C" || locale == "POSIX") return fallback;
  const std::string list = valueOf(environment, "LANGUAGE");
  if (!list.empty()) {
    std::size_t start = 0;
    // With "fr:de" the entries start at 0 and 3; the last one ends at 5, so start becomes 6 and
    // the loop stops. An empty entry yields no codes and is passed over.
    while (start <= list.size()) {
      const std::size_t end = std::min(list.find(':', start), list.size());
      std::string found = firstShipped(languagesOfLocale(list.substr(start, end - start)), shipped);
      if (!found.empty()) return found;
      start = end + 1;
    }
    // A list that names nothing shipped ends the search: the locale's own language is not tried.
    return fallback;
  }
  if (!locale.empty()) {
    std::string found = firstShipped(languagesOfLocale(locale), shipped);
    return found.empty() ? fallback : found;
  }
  for (const std::string& preferred : systemPreferred) {
    std::string found = firstShipped(languagesOfLocale(preferred), shipped);
    if (!found.empty()) return found;
  }
  return fallback;
}

}  // namespace eng
