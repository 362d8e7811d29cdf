// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/platform.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"

namespace eng {
namespace {
// Turns what the system offers through the environment and SDL into plain values for the game, and
// hands it web addresses and clipboard text. Language detection stops at the first source that
// names one and reduces it to ja or en. The functions are static and keep no state between calls.
std::string languageOf(const std::string& locale) {
  return locale.rfind("ja", 0) == 0 ? "ja" : "en";
}
}  // namespace

std::string Platform::detectLanguage(const std::string& override) {
  if (!override.empty()) return languageOf(override);
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // The first usable variable decides even when it is not Japanese: with LC_ALL=en_US.UTF-8, a
    // LANG of ja_JP.UTF-8 is not looked at.
    if (v && *v && std::string(v) != "C" && std::string(v) != "POSIX") return languageOf(v);
  }
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    std::string first = locales[0].language ? locales[0].language : "";
    SDL_free(locales);
    if (!first.empty()) return languageOf(first);
  }
  return "en";
}

std::optional<SafeArea> Platform::parseSafeArea(const std::string& text) {
  float v[4];
  char end = 0;
  // The final %c catches trailing text: "1,2,3,4" converts four items, "1,2,3,4x" converts five
  // and is refused.
  if (std::sscanf(text.c_str(), "%f,%f,%f,%f%c", &v[0], &v[1], &v[2], &v[3], &end) != 4) return std::nullopt;
  for (float x : v) {
    // Negated so that NaN, which %f accepts, is refused too.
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
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}

bool Platform::setClipboardText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

}  // namespace eng
