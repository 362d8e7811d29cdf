// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a photograph in the family's pictures folder: the copy's name and size, where the
// desktop says pictures go, never replacing a file, a photograph kept once, and the detail
// window's keep button end to end.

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
#include "engine/image/picture.h"
#include "engine/ui/text.h"
#include "tests/book/book_scene_fixture.h"
#include "tests/engine/scratch_folder.h"

namespace book_test {
namespace {

namespace fs = std::filesystem;

// The stem is the fixed word, the date, the time with dots between its parts, then the subject,
// with numbers padded to two digits: month 12, day 4, 9:05:07 gives "2026-12-04 09.05.07".
TEST(KeptPhotoName, DateThenTheSubjectWithNothingAFileManagerChokesOn) {
  const PictureDate dt{2026, 12, 4, 9, 5, 7};
  struct Case {
    const char* subject;
    const char* stem;
  };
  // A slash, a backslash and a newline each turn into one space, so "a/b\c\n" ends in a space. A
  // subject with nothing left but blanks is dropped together with its separator, as "//" shows.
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

// A photograph from a small window is enlarged evenly until its smaller side is 1024, one from a
// large window is kept byte for byte; its colours survive either way.
TEST(KeptPhotoSize, SmallCapturesGrowToAtLeast1024ASideAndLargeOnesStayAsTheyAre) {
  struct Case {
    int width, height;
    int keptWidth, keptHeight;
    bool sameBytes;
  };
  for (const Case& c : {Case{358, 358, 1024, 1024, false}, Case{512, 256, 2048, 1024, false},
                        Case{600, 1066, 1024, 1819, false}, Case{1023, 2000, 1024, 2002, false},
                        Case{1024, 1024, 1024, 1024, true}, Case{1500, 1100, 1500, 1100, true}}) {
    eng::Picture picture;
    picture.width = c.width;
    picture.height = c.height;
    picture.rgb.assign(static_cast<std::size_t>(c.width * c.height * 3), 0);
    for (std::size_t i = 0; i < picture.rgb.size(); i += 3) picture.rgb[i] = 200;  // red
    const std::string full = *eng::encodeJpeg(picture);
    const std::optional<std::string> kept = keptPhotoJpeg(full);
    ASSERT_TRUE(kept) << c.width << "x" << c.height;
    EXPECT_EQ(*kept == full, c.sameBytes) << c.width << "x" << c.height;
    const std::optional<eng::Picture> back = eng::decodeJpeg(*kept);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, c.keptWidth) << c.width << "x" << c.height;
    EXPECT_EQ(back->height, c.keptHeight) << c.width << "x" << c.height;
    const std::size_t middle = (static_cast<std::size_t>(back->height / 2) * back->width + back->width / 2) * 3;
    EXPECT_NEAR(back->rgb[middle], 200, 3);
    EXPECT_NEAR(back->rgb[middle + 1], 0, 3);
  }
  EXPECT_FALSE(keptPhotoJpeg("not a picture"));
}

// The copy of a photograph is found by its date whatever language named it, never a temporary,
// a copy of another second or a name that merely begins alike.
TEST(KeptPhotoName, ACopyIsFoundByItsDateAlone) {
  eng::test::ScratchFolder folder;
  const PictureDate dt{2026, 12, 4, 9, 5, 7};
  EXPECT_FALSE(findKeptPhoto(dt, folder / "missing"));
  const struct {
    const char* name;
    bool found;
  } files[] = {
      {".Plomet 2026-12-04 09.05.07 Earth.jpg.tmp-1-1", false},
      {"Plomet 2026-12-04 09.05.08 Earth.jpg", false},
      {"Plomet 2026-12-04 09.05.070.jpg", false},
      {"Plomet 2026-12-04 09.05.07 Earth.txt", false},
      {"Plomet 2026-12-04 09.05.07 地球.jpg", true},
      {"Plomet 2026-12-04 09.05.07.jpg", true},
      {"Plomet 2026-12-04 09.05.07 Earth 2.jpg", true},
  };
  for (const auto& f : files) {
    eng::test::ScratchFolder one;
    std::ofstream(one / f.name) << "x";
    EXPECT_EQ(findKeptPhoto(dt, one.path()).has_value(), f.found) << f.name;
  }
  fs::create_directories(folder / "Plomet 2026-12-04 09.05.07.jpg");  // a folder, not a copy
  EXPECT_FALSE(findKeptPhoto(dt, folder.path()));
}

TEST(UserDirs, ThePicturesEntryUnderHomeOrAbsoluteAndNothingElse) {
  const fs::path home = "/home/kid";
  struct Case {
    const char* text;
    std::optional<fs::path> folder;
  };
  // A leading $HOME is replaced by the given home, and when the key appears twice the later line
  // wins. Blanks around the key and a carriage return at the line's end are tolerated. A relative
  // path, a longer variable such as $HOMEX, a missing quote or a commented line gives no folder.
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
  // Both results are dereferenced below, so an empty one has to end the test here.
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->filename(), "a 2.jpg");
  EXPECT_EQ(second->filename(), "a 3.jpg");
  EXPECT_EQ(eng::readWholeFile(dir / "a.jpg"), "theirs");
  EXPECT_EQ(eng::readWholeFile(*second), "two");
  // The last argument bounds the numbers tried: with 3, the candidates are "a", "a 2" and "a 3".
  EXPECT_FALSE(eng::writeNewFileAtomically(dir.path(), "a", ".jpg", "x", 3));  // all taken
  EXPECT_FALSE(eng::writeNewFileAtomically(dir / "missing", "a", ".jpg", "x"));
  EXPECT_FALSE(eng::writeNewFileAtomically(dir.path(), "a/b", ".jpg", "x"));
  // The complete listing also shows that the three failed calls left no partly written file
  // behind.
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
  void openPicture(const std::string& language = "en", const std::string& date = "240301100000") {
    file_ = saveShot({date, {{21, 0}, {6, 1}}, 0x557733});
    ASSERT_FALSE(file_.empty());
    open(language);
    book().PushItem(std::to_string(book().pictures.front().index));
    ASSERT_TRUE(shows("panelDetail"));
  }
  std::string text(const std::string& pathInBody) {
    eng::Node* n = node(pathInBody);
    const auto* t = n ? n->getComponent<eng::Text>() : nullptr;
    return t ? t->text : std::string();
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

TEST_F(KeepPhoto, CopiesTheFullPictureEnlargedUnderItsDateAndNameOnceAndSaysWhere) {
  openPicture();
  book().PushKeepPhoto();
  const std::string name = "Plomet 2024-03-01 10.00.00 Dolly Ribbon.jpg";
  ASSERT_EQ(kept(), std::set<std::string>{name});
  const auto copy = eng::loadPictureFile(data_ / "Pictures" / "Plomet" / name);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->width, kKeptPhotoMinSide);  // from a 320 × 320 capture
  EXPECT_EQ(copy->height, kKeptPhotoMinSide);
  EXPECT_TRUE(shows("panelDetail/Window/keepFlash"));
  EXPECT_TRUE(shows("panelDetail/Window/keepCheck"));
  EXPECT_FALSE(shows("panelDetail/Window/keepCross"));
  ASSERT_TRUE(shows("panelDetail/Window/keptWhere"));
  EXPECT_EQ(text("panelDetail/Window/keptWhere"), "Pictures/Plomet");
  EXPECT_EQ(soundsStarted().back(), "se_keep_photo");
  frames(90);
  EXPECT_FALSE(shows("panelDetail/Window/keepFlash"));  // the flash has died down
  EXPECT_FALSE(shows("panelDetail/Window/keepCheck"));
  EXPECT_TRUE(shows("panelDetail/Window/keptWhere"));  // long enough to read
  frames(240);
  EXPECT_FALSE(shows("panelDetail/Window/keptWhere"));

  // Kept again, even after the language changed its name: the same signs, no second copy and
  // no folder line.
  const auto before = eng::readWholeFile(data_ / "Pictures" / "Plomet" / name);
  fs::rename(data_ / "Pictures" / "Plomet" / name,
             data_ / "Pictures" / "Plomet" / "Plomet 2024-03-01 10.00.00 つけまリボン星人.jpg");
  book().PushKeepPhoto();
  EXPECT_EQ(kept(), std::set<std::string>{"Plomet 2024-03-01 10.00.00 つけまリボン星人.jpg"});
  EXPECT_TRUE(shows("panelDetail/Window/keepFlash"));
  EXPECT_TRUE(shows("panelDetail/Window/keepCheck"));
  EXPECT_FALSE(shows("panelDetail/Window/keptWhere"));
  EXPECT_EQ(soundsStarted().back(), "se_keep_photo");
}

// A browser hands each copy on as a download and keeps none: what this run kept still counts.
TEST_F(KeepPhoto, ACopyThatLeftTheFolderIsStillKeptForTheRun) {
  openPicture();
  book().PushKeepPhoto();
  fs::remove_all(data_ / "Pictures" / "Plomet");
  book().PushKeepPhoto();
  EXPECT_TRUE(kept().empty());
  EXPECT_TRUE(shows("panelDetail/Window/keepCheck"));
}

TEST_F(KeepPhoto, TheCopyIsNamedInTheGamesLanguage) {
  // A photo of its own for each language, the newest opened.
  struct Case { const char* language; const char* date; const char* name; };
  for (const Case& c : {Case{"ja", "240301100000", "Plomet 2024-03-01 10.00.00 つけまリボン星人.jpg"},
                        Case{"fr", "240302100000", "Plomet 2024-03-02 10.00.00 Madame Ruban.jpg"}}) {
    openPicture(c.language, c.date);
    book().PushKeepPhoto();
    EXPECT_TRUE(kept().count(c.name)) << c.language;
  }
}

TEST_F(KeepPhoto, AFolderThatCannotBeWrittenShowsTheCrossAndWritesNothing) {
  openPicture();
  // A plain file stands where the folder should be, so no subfolder can be made beneath it.
  std::ofstream(data_ / "not-a-folder") << "a file";
  keepPhotoSettings().picturesFolder = data_ / "not-a-folder";
  // Reading the started sounds also clears them, so the later check sees just those of the button
  // press.
  soundsStarted();
  book().PushKeepPhoto();
  EXPECT_TRUE(shows("panelDetail/Window/keepCross"));
  EXPECT_FALSE(shows("panelDetail/Window/keepFlash"));
  EXPECT_TRUE(soundsStarted().empty());

  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  keepPhotoSettings().picturesFolder = data_ / "Pictures";
  // The target folder is made beforehand, so that the failure comes from writing the copy and not
  // from creating the folder.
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
  EXPECT_FALSE(shows("panelDetail/Window/keptWhere"));  // the browser shows its download
}

TEST_F(KeepPhoto, SwitchedOffByTheGrownUpsTheButtonIsGoneAndDoesNothing) {
  keepPhotoSettings().enabled = false;
  openPicture();
  EXPECT_FALSE(shows("panelDetail/Window/btnKeepPhoto"));
  // The handler is called directly, past the hidden button, so it has to check the setting itself.
  book().PushKeepPhoto();
  EXPECT_TRUE(kept().empty());
}

}  // namespace
}  // namespace book_test
