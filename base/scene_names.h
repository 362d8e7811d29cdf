// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seven scenes by name (assets/scenes/<name>.json; stored in "FROMSCENENO", so the
// spellings never change) and the number of each scene's music in the music table.

struct SceneNames {
  static constexpr const char* kTitle = "s01_Title";
  static constexpr const char* kChoice = "s02_Choice";
  static constexpr const char* kFactory = "s03_Factory";
  static constexpr const char* kLaunch = "s04_Launch";
  static constexpr const char* kGame = "s05_Game";
  static constexpr const char* kBook = "s06_Book";
  static constexpr const char* kLoading = "s99_Loading";
};

struct MusicNumbers {
  static constexpr int kTitle = 0;
  static constexpr int kChoice = 1;
  static constexpr int kFactory = 2;
  static constexpr int kLaunch = 3;
  static constexpr int kGame = 4;
  static constexpr int kBook = 5;
  static constexpr int kLoading = 6;
};
