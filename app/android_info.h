#pragma once
// The small services every scene needs, as static helpers: preference wrappers, the sound and
// music switches, the language test, random, easing, angle and parsing helpers.

class AndroidInfo {
 public:
  /// True when the game's language is Japanese (the --lang setting or the system language).
  static bool isJapanLang();
};
