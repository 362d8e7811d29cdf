#pragma once
// The catalog of the game: scene names and their music numbers (the object catalog itself
// joins this class later).

class AppDefine {
 public:
  static constexpr const char* Scene_Title = "s01_Title";
  static constexpr const char* Scene_Choice = "s02_Choice";
  static constexpr const char* Scene_Factory = "s03_Factory";
  static constexpr const char* Scene_Launch = "s04_Launch";
  static constexpr const char* Scene_Game = "s05_Game";
  static constexpr const char* Scene_Book = "s06_Book";
  static constexpr const char* Scene_Loading = "s99_Loading";

  static constexpr int Bgm_Title = 0;
  static constexpr int Bgm_Choice = 1;
  static constexpr int Bgm_Factory = 2;
  static constexpr int Bgm_Launch = 3;
  static constexpr int Bgm_Game = 4;
  static constexpr int Bgm_Book = 5;
  static constexpr int Bgm_Loading = 6;
};
