// SPDX-License-Identifier: GPL-3.0-or-later
// Log lines name files by their place in the game's folders, never by the player's home folder.
#include "engine/core/log_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/image/picture.h"
#include "tests/engine/headless_engine.h"

namespace eng {
namespace {

// Sets HOME for one test and puts the old value back.
class HomeFolder {
 public:
  explicit HomeFolder(const std::filesystem::path& home) {
    if (const char* old = std::getenv("HOME")) old_ = old;
    setenv("HOME", home.c_str(), 1);
  }
  ~HomeFolder() {
    if (old_) setenv("HOME", old_->c_str(), 1);
    else unsetenv("HOME");
  }

 private:
  std::optional<std::string> old_;
};

TEST(LogPath, NamesFilesByTheirFolderRole) {
  const HomeFolder home("/home/child");
  clearLogFolders();
  setLogDataFolder("/home/child/.local/share/plomet");
  setLogFolder("cache", "/home/child/.local/share/plomet/cache");  // a headless run's cache
  setLogFolder("assets", "/usr/share/plomet/");
  struct Case {
    const char* path;
    const char* shown;
  };
  const Case cases[] = {
      {"/home/child/.local/share/plomet/Save/PIC_V02_240501134501_.jpg", "Save/PIC_V02_240501134501_.jpg"},
      {"/home/child/.local/share/plomet/prefs.json", "prefs.json"},
      {"/home/child/.local/share/plomet/Save/../SaveThum/a.jpg", "SaveThum/a.jpg"},
      {"/home/child/.local/share/plomet", "."},
      {"/home/child/.local/share/plomet/cache/sprites/x.png", "<cache>/sprites/x.png"},
      {"/usr/share/plomet/art/rocket.svg", "<assets>/art/rocket.svg"},
      {"/home/child/.local/share/plomet-old/prefs.json", "~/.local/share/plomet-old/prefs.json"},
      {"/home/child", "~"},
      {"/home/childish/a.jpg", "/home/childish/a.jpg"},
      {"/media/card/a.jpg", "/media/card/a.jpg"},
  };
  for (const Case& c : cases) EXPECT_EQ(logPath(c.path), c.shown) << c.path;
  clearLogFolders();
}

// The engine names its folders when it starts, so a damaged picture in the data folder is
// reported by its place there.
TEST(LogPath, ABadPictureIsLoggedWithoutTheHomeFolder) {
  const std::filesystem::path home = ::testing::TempDir();
  const HomeFolder homeFolder(home);
  test::HeadlessEngine game;
  const std::filesystem::path data = game.engine.config().dataDir;
  std::filesystem::create_directories(data / "Save");
  const std::filesystem::path picture = data / "Save" / "PIC_V02_240501134501_.jpg";
  std::ofstream(picture) << "not a jpeg";

  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(loadPictureFile(picture));
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("Save/PIC_V02_240501134501_.jpg"), std::string::npos) << log;
  EXPECT_EQ(log.find(home.string()), std::string::npos) << log;
  EXPECT_EQ(log.find(data.string()), std::string::npos) << log;
}

}  // namespace
}  // namespace eng
