// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the game speaks: the --lang setting, or the system's language.

class Language {
 public:
  /// True when the game's language is Japanese.
  static bool isJapanese();
};
