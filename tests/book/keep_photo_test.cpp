// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a photograph in the family's pictures folder: the copy's name, where the desktop
// says pictures go, never replacing a file, and the detail window's keep button end to end.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "book/keep_photo.h"
#include "engine/files/atomic_file.h"
#include "engine/files/new_file.h"
#include "engine/files/user_folders.h"
#include "tests/book/book_scene_fixture.h"
#include "tests/engine/scratch_folder.h"

namespace book_test {
namespace {

namespace fs = std::filesystem;

TEST(KeptPhotoName, DateThenTheSubjectWithNothingAFileManagerChokesOn) {
  const PictureDate dt{2026, 12, 4, 9, 5, 7};
  struct Case {
    const char* subject;
    const char* stem;
  };
  for (const Case& c : {Case{"Dolly Ribbon", "Plomet 2026-12-04 09.05.07 Dolly Ribbon"},
                        Case{"つけまリボン星人", "Plomet 2026-12-04 09.05.07 つけまリボン星人"},
                        Case{"a/b\\c\n", "Plomet 2026-12-04 09.05.07 a b c "},
                        Case{"", "Plomet 2026-12-04 09.05.07"},
                        Case{"//", "Plomet 2026-12-04 09.05.07"}}) {
    EXPECT_EQ(keptPhotoStem(dt, c.subject), c.stem) << c.subject;
  }
}

// A keep killed mid-copy leaves its temporary in the family's pictures folder: the next start
// removes it, and nothing that is not the game's own, nor a copy still being written.
TEST(KeptPhotoName, UnfinishedCopiesGoAtStartAndNothingElseInThePicturesFolder) {
  eng::test::ScratchFolder folder;
  // Built by appending, which GCC 12's -Wrestrict false positive on "-" + string does not meet.
  const std::string dead = "-2147483646-3";
  std::string running = "-";
  running.append(std::to_string(::getppid())).append("-1");
  const struct {
    std::string name;
    bool removed;
  } files[] = {
      {".Plomet 2026-12-04 09.05.07 Earth.jpg.tmp" + dead, true},
      {".Plomet 2026-12-04 09.05.07.jpg.tmp" + dead, true},
      {".Plomet 2026-12-04 09.05.07 Earth.jpg.tmp" + running, false},  // being written right now
      {".holiday.jpg.tmp" + dead, false},  // another program's, named alike
      {".Plomet notes.txt.tmp" + dead, false},
      {"Plomet 2026-12-04 09.05.07 Earth.jpg", false},
  };
  for (const auto& f : files) std::ofstream(folder / f.name) << "x";
  fs::create_directories(folder / "inner");
  std::ofstream(folder / "inner" / files[0].name) << "x";  // a folder of the family's own

  EXPECT_EQ(removeUnfinishedKeptPhotos(folder.path()), 2);
  for (const auto& f : files) EXPECT_EQ(fs::exists(folder / f.name), !f.removed) << f.name;
  EXPECT_TRUE(fs::exists(folder / "inner" / files[0].name));
  EXPECT_EQ(removeUnfinishedKeptPhotos(folder / "missing"), 0);
}

TEST(UserDirs, ThePicturesEntryUnderHomeOrAbsoluteAndNothingElse) {
  const fs::path home = "/home/kid";
  struct Case {
    const char* text;
    std::optional<fs::path> folder;
  };
  for (const Case& c : {
           Case{"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home / "Bilder"},
           Case{"# comment\nXDG_MUSIC_DIR=\"$HOME/Music\"\n  XDG_PICTURES_DIR = \"/srv/pics\"\r\n",
                fs::path("/srv/pics")},
           Case{"XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"", home / "b"},
           Case{"XDG_PICTURES_DIR=\"$HOME\"", home},
           Case{"XDG_PICTURES_DIR=\"relative\"", std::nullopt},
           Case{"XDG_PICTURES_DIR=\"$HOMEX/p\"", std::nullopt},
           Case{"XDG_PICTURES_DIR=$HOME/unquoted", std::nullopt},
           Case{"#XDG_PICTURES_DIR=\"/x\"", std::nullopt},
           Case{"", std::nullopt},
       }) {
    EXPECT_EQ(eng::readUserDirsEntry(c.text, "XDG_PICTURES_DIR", home), c.folder) << c.text;
  }
}

TEST(NewFile, ATakenNameGetsANumberAndAFailureLeavesNothing) {
  eng::test::ScratchFolder dir;
  std::ofstream(dir / "a.jpg") << "theirs";
  const auto first = eng::writeNewFileAtomically(dir.path(), "a", ".jpg", "one");
  const auto second = eng::writeNewFileAtomically(dir.path(), "a", ".jpg", "two");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->filename(), "a 2.jpg");
  EXPECT_EQ(second->filename(), "a 3.jpg");
  EXPECT_EQ(eng::readWholeFile(dir / "a.jpg"), "theirs");
  EXPECT_EQ(eng::readWholeFile(*second), "two");
  EXPECT_FALSE(eng::writeNewFileAtomically(dir.path(), "a", ".jpg", "x", 3));  // all taken
  EXPECT_FALSE(eng::writeNewFileAtomically(dir / "missing", "a", ".jpg", "x"));
  EXPECT_FALSE(eng::writeNewFileAtomically(dir.path(), "a/b", ".jpg", "x"));
  EXPECT_EQ(dir.names(), (std::set<std::string>{"a.jpg", "a 2.jpg", "a 3.jpg"}));
}

/// The book over one picture, with the desktop's pictures folder in the test's own folder.
class KeepPhoto : public BookSceneTest {
 protected:
  void SetUp() override {
    BookSceneTest::SetUp();
    fs::create_directories(data_ / "config");
    std::ofstream(data_ / "config" / "user-dirs.dirs")
        << "XDG_PICTURES_DIR=\"" << (data_ / "Pictures").string() << "\"\n";
    const char* old = std::getenv("XDG_CONFIG_HOME");
    oldConfig_ = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("XDG_CONFIG_HOME", (data_ / "config").c_str(), 1);
    saved_ = keepPhotoSettings();
  }
  void TearDown() override {
    if (oldConfig_) setenv("XDG_CONFIG_HOME", oldConfig_->c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
    keepPhotoSettings() = saved_;
  }
  void openPicture() {
    file_ = saveShot({"240301100000", {{21, 0}, {6, 1}}, 0x557733});
    ASSERT_FALSE(file_.empty());
    open("en");
    book().PushItem(std::to_string(book().pictures.front().index));
    ASSERT_TRUE(shows("panelDetail"));
  }
  std::set<std::string> kept() {
    std::set<std::string> names;
    if (fs::is_directory(data_ / "Pictures" / "Plomet"))
      for (const auto& e : fs::directory_iterator(data_ / "Pictures" / "Plomet"))
        names.insert(e.path().filename().string());
    return names;
  }

  std::string file_;
  std::optional<std::string> oldConfig_;
  KeepPhotoSettings saved_;
};

TEST_F(KeepPhoto, CopiesTheFullPictureUnderItsDateAndNameAndNeverReplaces) {
  openPicture();
  book().PushKeepPhoto();
  const std::string name = "Plomet 2024-03-01 10.00.00 Dolly Ribbon.jpg";
  ASSERT_EQ(kept(), std::set<std::string>{name});
  EXPECT_EQ(eng::readWholeFile(data_ / "Pictures" / "Plomet" / name),
            eng::readWholeFile(PictureStore::fullPath(file_)));
  EXPECT_TRUE(shows("panelDetail/Window/keepFlash"));
  EXPECT_FALSE(shows("panelDetail/Window/keepCross"));
  EXPECT_EQ(soundsStarted().back(), "se_keep_photo");
  frames(60);
  EXPECT_FALSE(shows("panelDetail/Window/keepFlash"));  // the flash has died down

  book().PushKeepPhoto();
  EXPECT_EQ(kept(), (std::set<std::string>{name, "Plomet 2024-03-01 10.00.00 Dolly Ribbon 2.jpg"}));
}

TEST_F(KeepPhoto, AFolderThatCannotBeWrittenShowsTheCrossAndWritesNothing) {
  openPicture();
  std::ofstream(data_ / "not-a-folder") << "a file";
  keepPhotoSettings().picturesFolder = data_ / "not-a-folder";
  soundsStarted();
  book().PushKeepPhoto();
  EXPECT_TRUE(shows("panelDetail/Window/keepCross"));
  EXPECT_FALSE(shows("panelDetail/Window/keepFlash"));
  EXPECT_TRUE(soundsStarted().empty());

  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  keepPhotoSettings().picturesFolder = data_ / "Pictures";
  fs::create_directories(data_ / "Pictures" / "Plomet");
  ::chmod((data_ / "Pictures" / "Plomet").c_str(), 0555);
  book().PushKeepPhoto();
  ::chmod((data_ / "Pictures" / "Plomet").c_str(), 0755);
  EXPECT_TRUE(kept().empty());
}

TEST_F(KeepPhoto, WhereTheCopyLeavesTheGameAGrownUpAnswersTheGateFirst) {
  keepPhotoSettings().behindGate = true;
  openPicture();
  book().PushKeepPhoto();
  EXPECT_TRUE(kept().empty()) << "nothing leaves before the gate is answered";
  ParentalGate* gate = ParentalGate::find();
  ASSERT_TRUE(gate && gate->isOpen());
  gate->PushGateClose();
  EXPECT_TRUE(kept().empty()) << "a closed gate keeps nothing";
  book().PushKeepPhoto();
  answerGate();
  EXPECT_EQ(kept(), std::set<std::string>{"Plomet 2024-03-01 10.00.00 Dolly Ribbon.jpg"});
  EXPECT_TRUE(shows("panelDetail/Window/keepFlash"));
}

TEST_F(KeepPhoto, SwitchedOffByTheGrownUpsTheButtonIsGoneAndDoesNothing) {
  keepPhotoSettings().enabled = false;
  openPicture();
  EXPECT_FALSE(shows("panelDetail/Window/btnKeepPhoto"));
  book().PushKeepPhoto();
  EXPECT_TRUE(kept().empty());
}

}  // namespace
}  // namespace book_test
