// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Device facts and the few things the game asks of the system: language, display density,
// safe area, opening a web page, the clipboard.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct SafeArea {
  float left = 0, right = 0, top = 0, bottom = 0;  // insets in screen pixels
};

struct Platform {
  /// The code of the language the game speaks ("en", "ja", "fr", ...): one it ships, chosen
  /// by detectLanguage.
  std::string language = "en";
  /// Physical pixels per density-independent pixel, as phones report it. A desktop window has
  /// none, so it is taken from the window: the 1334-pixel-high design counts as density 2.
  float density = 2;
  SafeArea safeArea;
  /// Whether this build runs in a web page, where the files the game hands out leave as
  /// downloads and there is nothing to quit to.
#ifdef __EMSCRIPTEN__
  static constexpr bool kInBrowser = true;
#else
  static constexpr bool kInBrowser = false;
#endif
  /// "desktop", "browser", "android" or "ios": what the build runs on.
  std::string name = kInBrowser ? "browser" : "desktop";
  /// A parents' switch: the back key on the title does not quit.
  bool noQuit = false;

  /// "left,right,top,bottom" insets in pixels; nothing when the text is not four numbers >= 0.
  static std::optional<SafeArea> parseSafeArea(const std::string& text);

  /// The density a screen of that height is given when the configuration sets none.
  static float densityForScreenHeight(int pixels) { return pixels > 0 ? pixels / 667.0f : 2.0f; }

  /// The language to speak of `shipped`: `chosen` when given (a locale such as "ja_JP" gives
  /// the shipped language it names), else from the environment and the device's preferred
  /// languages in gettext's order (see chooseLanguage); `fallback` when none is shipped.
  static std::string detectLanguage(const std::string& chosen, const std::vector<std::string>& shipped,
                                    const std::string& fallback);
  /// Opens a web address in the system's browser; only http and https addresses are opened.
  static bool openUrl(const std::string& url);
  static std::string clipboardText();
  static bool setClipboardText(const std::string& text);
};

}  // namespace eng
