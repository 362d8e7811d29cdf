// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/platform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/words/language_choice.h"

namespace eng {
namespace {
// The device's languages as "ll" or "ll_CC", most wanted first.
std::vector<std::string> preferredLanguages() {
  std::vector<std::string> out;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // SDL ends the list with an entry whose language is null, and a country may be null too:
    // Japanese without a country gives "ja", with Japan "ja_JP".
    for (const SDL_Locale* l = locales; l->language; ++l) {
      out.push_back(std::string(l->language) + (l->country ? std::string("_") + l->country : ""));
    }
    SDL_free(locales);
  }
  return out;
}
}  // namespace

std::string Platform::detectLanguage(const std::string& chosen, const std::vector<std::string>& shipped,
                                     const std::string& fallback) {
  if (!chosen.empty()) {
    // The candidates are tried in the order languagesOfLocale returns them, so the first shipped
    // one wins. Environment and device languages are not consulted once something was chosen.
    for (const std::string& code : languagesOfLocale(chosen)) {
      if (std::find(shipped.begin(), shipped.end(), code) != shipped.end()) return code;
    }
    return chosen;  // the caller checked it against the shipped languages
  }
  const auto environment = [](const char* name) -> const char* { return std::getenv(name); };
  return chooseLanguage({}, environment, shipped, preferredLanguages(), fallback);
}

std::optional<SafeArea> Platform::parseSafeArea(const std::string& text) {
  float v[4];
  char end = 0;
  // The trailing %c catches leftovers: "0,0,44,20" converts four fields and passes, "0,0,44,20px"
  // converts five and "0,0,44" three, so both are refused.
  if (std::sscanf(text.c_str(), "%f,%f,%f,%f%c", &v[0], &v[1], &v[2], &v[3], &end) != 4) return std::nullopt;
  for (float x : v) {
    // Written as a negation so that a NaN, which %f accepts and which fails every comparison, is
    // refused along with negative insets.
    if (!(x >= 0)) return std::nullopt;
  }
  return SafeArea{v[0], v[1], v[2], v[3]};
}

bool Platform::openUrl(const std::string& url) {
  // Only web pages: a scheme such as file: or a custom handler must not be opened from here.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    logWarning("not opening \"", url, "\": only http and https addresses are opened");
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    logWarning("cannot open ", url, ": ", SDL_GetError());
    return false;
  }
  return true;
}

std::string Platform::clipboardText() {
  char* text = SDL_GetClipboardText();
  // The text is copied because SDL's buffer has to be given back with SDL_free; a null gives an
  // empty string.
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}

bool Platform::setClipboardText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

}  // namespace eng
