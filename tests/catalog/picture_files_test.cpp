// SPDX-License-Identifier: GPL-3.0-or-later
// The picture files on disk: saving both pictures, listing only valid pictures, loading into
// images, deleting one picture or all of them.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <set>
#include <tuple>

#include "base/preference_keys.h"
#include "catalog/book_badge.h"
#include "catalog/book_list.h"
#include "catalog/photo_subject.h"
#include "catalog/picture_date.h"
#include "catalog/picture_names.h"
#include "catalog/picture_store.h"
#include "engine/files/atomic_file.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/raw_image.h"
#include "tests/catalog/picture_folders.h"

namespace {

namespace fs = std::filesystem;
using catalog::test::PictureFolders;

PhotoSubject subject(int no, int no2) {
  PhotoSubject s;
  s.no = no;
  s.no2 = no2;
  return s;
}

// Folders are included as well as files. directory_iterator throws when the folder does not exist,
// so a missing folder fails the test rather than looking empty.
std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// What the readers take for pictures: each name and the date it holds.
std::map<std::string, PictureDate> listedPictures() {
  std::map<std::string, PictureDate> pictures;
  PictureStore::visitPictureFiles(
      [&](std::string_view file, const PictureName& read) { pictures.emplace(file, read.date); });
  return pictures;
}

std::set<std::string> listedNames() {
  std::set<std::string> names;
  for (const auto& [file, date] : listedPictures()) names.insert(file);
  return names;
}

TEST(PictureFiles, SaveWritesTheFullPictureAndAnExactThumbnailUnderOneName) {
  PictureFolders run;
  const eng::Picture shot = PictureFolders::twoTonePicture(320, 180);  // not square
  const PictureDate before = PictureDate::now();
  ASSERT_TRUE(PictureStore::save(shot, {subject(16, 0), subject(36, 0)}));
  const PictureDate after = PictureDate::now();

  const auto listed = listedPictures();
  ASSERT_EQ(listed.size(), 1u);
  const auto& [name, date] = *listed.begin();
  EXPECT_EQ(name, PictureNames::make(date.format(), "016000036000") + ".jpg");
  EXPECT_LE(before, date);
  EXPECT_LE(date, after);
  // Nothing else is left in the folders: the temporaries were renamed.
  EXPECT_EQ(namesIn(run.folder / "Save"), std::set<std::string>{name});
  EXPECT_EQ(namesIn(run.folder / "SaveThum"), std::set<std::string>{name});

  const auto full = PictureStore::load(PictureStore::fullPath(name).string(), false);
  const auto thumb = PictureStore::load(name);
  ASSERT_TRUE(full && thumb);
  EXPECT_EQ(full->width, 320);
  EXPECT_EQ(full->height, 180);
  EXPECT_EQ(thumb->width, PictureStore::kThumbWidth);
  EXPECT_EQ(thumb->height, PictureStore::kThumbHeight);
  // Left half dark, right half light, in the thumbnail too.
  EXPECT_LT(thumb->rgb[(105 * 210 + 20) * 3], 100);
  EXPECT_GT(thumb->rgb[(105 * 210 + 190) * 3], 160);
}

// Two photographs of the same subjects in the same second (a quick child, two saves on one
// clock) would get one name: the second takes the next free second and the first stays whole.
TEST(PictureFiles, TwoSavesOfOneNameKeepBothPictures) {
  PictureFolders run;
  run.runtime.fixedClockStart = eng::parseLocalDateTime("2026-12-24T10:30:05");  // a clock that stands
  const eng::Picture first = PictureFolders::twoTonePicture(64, 32), second = PictureFolders::twoTonePicture(32, 64);
  // A thumbnail alone (its full picture erased) holds no photograph: its name may be taken.
  const std::string lone = "PIC_V02_261224103007_036000.jpg";
  run.addThumbnail(lone);
  for (const eng::Picture* shot : {&first, &second, &first}) ASSERT_TRUE(PictureStore::save(*shot, {subject(36, 0)}));

  const std::set<std::string> names = {"PIC_V02_261224103005_036000.jpg", "PIC_V02_261224103006_036000.jpg", lone};
  EXPECT_EQ(namesIn(run.folder / "Save"), names);
  EXPECT_EQ(namesIn(run.folder / "SaveThum"), names);
  int index = 0;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const auto full = PictureStore::load(PictureStore::fullPath(name).string(), false);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->width, index == 1 ? 32 : 64);  // each picture under its own name
    const auto thumb = PictureStore::load(name);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->width, PictureStore::kThumbWidth);
    ++index;
  }
}

TEST(PictureFiles, ASaveThatCannotWriteReportsFailureAndLeavesNoThumbnail) {
  PictureFolders run;
  EXPECT_FALSE(PictureStore::save(eng::Picture{}, {subject(36, 0)}));
  EXPECT_TRUE(listedPictures().empty());
  EXPECT_TRUE(fs::is_empty(run.folder / "Save"));

  // A full-picture folder that is a file: nothing can be saved, and no thumbnail appears.
  PictureFolders blocked;
  PictureFolders::writeFile(blocked.folder / "Save", "not a folder");
  EXPECT_FALSE(PictureStore::save(PictureFolders::twoTonePicture(8, 8), {}));
  EXPECT_TRUE(listedPictures().empty());
}

// A disk that fills between the two writes: the save fails and takes its full picture away
// again, so nothing the book cannot reach is left holding the room.
TEST(PictureFiles, ASaveWhoseThumbnailCannotBeWrittenLeavesNothingBehind) {
  PictureFolders run;
  const eng::Picture shot = PictureFolders::twoTonePicture(16, 16);
  const std::size_t fullBytes = eng::encodeJpeg(shot)->size();
  ASSERT_LT(fullBytes,
            eng::encodeJpeg(eng::scaleBilinear(shot, PictureStore::kThumbWidth, PictureStore::kThumbHeight))->size());
  PictureStore::fullFolder();
  PictureStore::thumbFolder();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Files may grow to the full picture's size and no further, as on a nearly full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{fullBytes, fullBytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(PictureStore::save(shot, {subject(36, 0)}) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a failed save was reported as success";
  EXPECT_TRUE(fs::is_empty(run.folder / "Save"));
  EXPECT_TRUE(fs::is_empty(run.folder / "SaveThum"));
}

// As the book opens, the two folders are made to agree. A save killed between its two writes
// leaves a full picture alone: its thumbnail is made again. An erase or a reset killed between
// its two removals leaves a thumbnail alone (the full picture goes first): it is removed, so the
// erased picture does not come back. A thumbnail a power cut emptied is listed and made again as
// it loads. Nothing else is touched.
TEST(PictureFiles, TheBookOpeningMakesBothFoldersAgree) {
  PictureFolders run;
  const std::string orphan = "PIC_V02_240501134501_036000.jpg";
  const std::string whole = "PIC_V02_240501134502_016000.jpg";
  const std::string broken = "PIC_V02_240501134503_016000.jpg";
  const std::string emptied = "PIC_V02_240501134504_016000.jpg";
  const std::string lone = "PIC_V02_240501134505_016000.jpg";
  const std::string saving = ".PIC_V02_240501134506_016000.jpg.tmp-42-1";
  PictureStore::fullFolder();
  PictureStore::thumbFolder();
  ASSERT_TRUE(eng::savePictureJpeg(run.data(orphan), PictureFolders::twoTonePicture(640, 360)));
  ASSERT_TRUE(eng::savePictureJpeg(run.data(whole), PictureFolders::twoTonePicture(64, 64)));
  ASSERT_TRUE(eng::savePictureJpeg(run.data(emptied), PictureFolders::twoTonePicture(640, 360)));
  run.addThumbnail(whole);
  PictureFolders::writeFile(run.thumb(emptied), "");
  PictureFolders::writeFile(run.data(broken), "not a picture");
  PictureFolders::writeFile(run.data("notes.jpg"), PictureFolders::jpegBytes());
  for (const std::string& alone : {lone, saving, std::string("notes.jpg")}) run.addThumbnail(alone);
  const std::string wholeThumbnail = *eng::readWholeFile(run.thumb(whole));
  const auto opening = [] {
    std::set<std::string> listed;
    const PictureStore::Mending mending = PictureStore::visitBookPictures(
        [&](std::string_view file, const PictureName&) { listed.emplace(file); });
    return std::tuple{listed, mending.thumbnailsMade, mending.thumbnailsRemoved};
  };

  EXPECT_EQ(opening(), std::tuple(std::set<std::string>{orphan, whole, emptied}, 1, 1));
  EXPECT_EQ(opening(), std::tuple(std::set<std::string>{orphan, whole, emptied}, 0, 0));
  EXPECT_EQ(namesIn(run.folder / "SaveThum"),
            (std::set<std::string>{orphan, whole, emptied, saving, "notes.jpg"}));
  for (const std::string& remade : {orphan, emptied}) {
    SCOPED_TRACE(remade);
    eng::RawImage image;
    ASSERT_TRUE(PictureStore::showThumb(&image, remade));
    const auto thumb = PictureStore::load(remade);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->width, PictureStore::kThumbWidth);
    EXPECT_EQ(thumb->height, PictureStore::kThumbHeight);
    EXPECT_LT(thumb->rgb[(105 * 210 + 20) * 3], 100);  // left half dark, right half light
    EXPECT_GT(thumb->rgb[(105 * 210 + 190) * 3], 160);
  }
  EXPECT_EQ(*eng::readWholeFile(run.thumb(whole)), wholeThumbnail);
  EXPECT_EQ(*eng::readWholeFile(run.data(broken)), "not a picture");  // never thrown away
}

// A full-picture folder that cannot be read tells nothing of what is missing: the thumbnails are
// listed as they are, and none is taken for a lone one.
TEST(PictureFiles, AFullPictureFolderThatCannotBeReadRemovesNoThumbnail) {
  PictureFolders run;
  const std::string name = "PIC_V02_240501134501_036000.jpg";
  run.addThumbnail(name);
  PictureFolders::writeFile(run.folder / "Save", "not a folder");
  std::set<std::string> listed;
  const PictureStore::Mending mending = PictureStore::visitBookPictures(
      [&](std::string_view file, const PictureName&) { listed.emplace(file); });
  EXPECT_EQ(listed, std::set<std::string>{name});
  EXPECT_EQ(mending.thumbnailsRemoved + mending.thumbnailsMade, 0);
  EXPECT_TRUE(fs::exists(run.thumb(name)));
}

// A thumbnail a power cut left damaged is listed but does not decode: loading it into the book's
// cell makes it again from the full picture, once.
TEST(PictureFiles, ADamagedThumbnailIsMadeAgainAsItLoads) {
  PictureFolders run;
  const std::string name = "PIC_V02_240501134501_036000.jpg";
  PictureStore::fullFolder();
  ASSERT_TRUE(eng::savePictureJpeg(run.data(name), PictureFolders::twoTonePicture(640, 360)));
  const std::string jpeg = PictureFolders::jpegBytes(64, 64);
  PictureFolders::writeFile(run.thumb(name), jpeg.substr(0, jpeg.size() / 2));

  eng::RawImage image;
  ASSERT_TRUE(PictureStore::showThumb(&image, name));
  ASSERT_TRUE(image.hasPicture());
  const auto remade = PictureStore::load(name);
  ASSERT_TRUE(remade) << "the thumbnail file was not replaced";
  EXPECT_EQ(remade->width, PictureStore::kThumbWidth);
  EXPECT_LT(remade->rgb[(105 * 210 + 20) * 3], 100);
  EXPECT_GT(remade->rgb[(105 * 210 + 190) * 3], 160);
  EXPECT_EQ(namesIn(run.folder / "SaveThum"), std::set<std::string>{name});
}

TEST(PictureFiles, TheListHoldsExactlyTheValidPicturesAndBrokenOnesLeaveTheImageAlone) {
  PictureFolders run;
  enum class Content { jpeg, empty, truncated, readOnly, folder };
  const struct {
    std::string name;
    Content content;
    bool listed;
    bool loads;
  } cases[] = {
      {"PIC_V02_240501134501_016000036000.jpg", Content::jpeg, true, true},
      {"PIC_V02_240501134502_.jpg", Content::readOnly, true, true},
      {"PIC_V02_240501134503_01x000036000.jpg", Content::jpeg, true, true},  // one bad piece
      {"PIC_V02_240501134504_999000.jpg", Content::jpeg, true, true},        // unknown pair
      {"PIC_V02_240501134505_036000.jpg", Content::truncated, true, false},
      // Listed by its name: an empty thumbnail is made again from its full picture as it loads.
      {"PIC_V02_240501134506_036000.jpg", Content::empty, true, false},
      {"PIC_V02_240501134507_036000.jpg", Content::folder, false, false},
      {"PIC_V01_240501134501_016000.jpg", Content::jpeg, false, true},
      {"PIC_V02_241301134501_016000.jpg", Content::jpeg, false, true},
      {"PIC_V02_240501134501.jpg", Content::jpeg, false, true},
      {"notes.txt", Content::jpeg, false, true},
      {".PIC_V02_240501134509_036000.jpg.tmp-42-1", Content::jpeg, false, true},
      // Names the path check refuses are no pictures: they could be neither loaded nor erased.
      {"PIC_V02_240501134508_036000\\.jpg", Content::jpeg, false, false},
      {"PIC_V02_240501134508_\\036000.jpg", Content::jpeg, false, false},
  };
  std::set<std::string> expected;
  // Each case is a photograph with the same content in both folders: a full picture that does
  // not decode either cannot stand in for its thumbnail.
  const std::string jpeg = PictureFolders::jpegBytes();
  for (const auto& c : cases) {
    for (const fs::path& path : {run.thumb(c.name), run.data(c.name)}) {
      switch (c.content) {
        case Content::jpeg: PictureFolders::writeFile(path, jpeg); break;
        case Content::empty: PictureFolders::writeFile(path, ""); break;
        case Content::truncated: PictureFolders::writeFile(path, jpeg.substr(0, jpeg.size() / 2)); break;
        case Content::readOnly:
          PictureFolders::writeFile(path, jpeg);
          fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
          break;
        case Content::folder: fs::create_directories(path); break;
      }
    }
    if (c.listed) expected.insert(c.name);
  }
  EXPECT_EQ(listedNames(), expected);
  std::set<std::string> inBook;
  for (const auto& record : BookList::make(PictureDate{})) inBook.insert(record.file);
  EXPECT_EQ(inBook, expected);

  const eng::Picture before = PictureFolders::twoTonePicture(3, 3);
  for (const auto& c : cases) {
    eng::RawImage image;
    image.setPicture(before);
    EXPECT_EQ(PictureStore::showThumb(&image, c.name), c.loads) << c.name;
    EXPECT_TRUE(image.hasPicture()) << c.name;
    EXPECT_EQ(PictureStore::load(c.name).has_value(), c.loads) << c.name;
  }
}

TEST(PictureFiles, LoadingNeverLeavesTheThumbnailFolder) {
  PictureFolders run;
  PictureFolders::writeFile(run.folder / "outside.jpg", PictureFolders::jpegBytes());
  ASSERT_TRUE(PictureStore::load((run.folder / "outside.jpg").string(), false));
  for (const std::string name : {"../outside.jpg", "/etc/passwd", "..", ".", ""}) {
    EXPECT_FALSE(PictureStore::load(name)) << name;
    EXPECT_TRUE(PictureStore::thumbPath(name).empty()) << name;
    EXPECT_TRUE(PictureStore::fullPath(name).empty()) << name;
  }
  EXPECT_FALSE(PictureStore::showThumb(nullptr, "PIC_V02_240501134501_.jpg"));
  eng::RawImage image;
  EXPECT_FALSE(PictureStore::showFile(&image, run.folder / "missing.jpg"));
  EXPECT_FALSE(image.hasPicture());
  EXPECT_TRUE(PictureStore::showFile(&image, run.folder / "outside.jpg"));
  EXPECT_TRUE(image.hasPicture());
}

TEST(PictureFiles, RemoveFileDeletesOnlyThatPlainNameInsideTheTwoFolders) {
  const std::string picture = "PIC_V02_240501134501_036000.jpg";
  const struct {
    std::string name;
    bool removesPicture;
  } cases[] = {
      {picture, true},
      {"PIC_V02_240501134501_016000.jpg", false},  // another, missing picture: no error
      {"../victim.jpg", false},
      {"../SaveThum/" + picture, false},
      {"/tmp/victim.jpg", false},
      {"..", false},
      {".", false},
      {"", false},
  };
  for (const auto& c : cases) {
    PictureFolders run;
    run.addThumbnail(picture);
    PictureFolders::writeFile(run.data(picture), PictureFolders::jpegBytes());
    fs::permissions(run.thumb(picture), fs::perms::owner_read);
    PictureFolders::writeFile(run.folder / "victim.jpg", "keep");
    PictureStore::remove(c.name);
    EXPECT_EQ(fs::exists(run.thumb(picture)), !c.removesPicture) << c.name;
    EXPECT_EQ(fs::exists(run.data(picture)), !c.removesPicture) << c.name;
    EXPECT_TRUE(fs::exists(run.folder / "victim.jpg")) << c.name;
    EXPECT_TRUE(fs::is_directory(run.folder / "SaveThum")) << c.name;
  }
}

TEST(PictureFiles, ResetDeletesEveryFileOfBothFoldersAndNothingElse) {
  PictureFolders run;
  for (const std::string name : {"PIC_V02_240501134501_036000.jpg", "PIC_V01_240501134501_016000.jpg",
                                 "notes.txt", ".PIC_V02_240501134501_.jpg.tmp-1-1"}) {
    PictureFolders::writeFile(run.thumb(name), "x");
    PictureFolders::writeFile(run.data(name), "x");
  }
  fs::permissions(run.thumb("notes.txt"), fs::perms::owner_read);
  fs::create_directories(run.thumb("kept folder"));
  BookBadge::setStatus(true);
  PictureStore::eraseAll();
  EXPECT_TRUE(fs::is_empty(run.folder / "Save"));
  EXPECT_EQ(namesIn(run.folder / "SaveThum"), std::set<std::string>{"kept folder"});
  EXPECT_TRUE(fs::exists(run.folder / "prefs.json"));
  EXPECT_TRUE(BookBadge::showsNew());  // the book's state is not part of the pictures
}

// Deleting a name needs no right on the file itself: a hard link to a read-only file outside the
// folders goes, and the file it shares keeps its permissions.
TEST(PictureFiles, DeletingAPictureLeavesTheRightsOfFilesItSharesAlone) {
  const std::string picture = "PIC_V02_240501134501_036000.jpg";
  const struct {
    const char* how;
    void (*remove)(const std::string&);
  } cases[] = {
      {"erase", [](const std::string& name) { PictureStore::remove(name); }},
      {"reset", [](const std::string&) { PictureStore::eraseAll(); }},
  };
  for (const auto& c : cases) {
    PictureFolders run;
    const fs::path outside = run.folder / "outside.jpg";
    PictureFolders::writeFile(outside, PictureFolders::jpegBytes());
    fs::permissions(outside, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directories(run.thumb(""));
    fs::create_directories(run.data(""));
    fs::create_hard_link(outside, run.thumb(picture));
    fs::create_hard_link(outside, run.data(picture));
    c.remove(picture);
    EXPECT_FALSE(fs::exists(run.thumb(picture))) << c.how;
    EXPECT_FALSE(fs::exists(run.data(picture))) << c.how;
    EXPECT_EQ(fs::status(outside).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read)
        << c.how;
  }
}

TEST(BookState, OpeningDateAndNewPictureBadgeAreStoredAtOnce) {
  const struct {
    const char* stored;  // null: nothing stored
    PictureDate read;
  } dates[] = {
      {nullptr, {2019, 1, 1, 0, 0, 0}},
      {"240501134501", {2024, 5, 1, 13, 45, 1}},
      {"not a date", {2019, 1, 1, 0, 0, 0}},
      {"241301000000", {2019, 1, 1, 0, 0, 0}},
  };
  for (const auto& c : dates) {
    PictureFolders run;
    if (c.stored) run.store.setString(PrefKeys::kBookOpened, c.stored);
    EXPECT_EQ(BookBadge::lastOpened(), c.read) << (c.stored ? c.stored : "(none)");
  }

  PictureFolders run;
  const PictureDate before = PictureDate::now();
  BookBadge::markOpened();
  const auto saved = PictureDate::parse(
      eng::PreferenceStore(run.folder / "prefs.json").getString(PrefKeys::kBookOpened, ""));
  ASSERT_TRUE(saved);
  EXPECT_LE(before, *saved);
  EXPECT_EQ(BookBadge::lastOpened(), *saved);

  EXPECT_FALSE(BookBadge::showsNew());
  const struct {
    bool pictureSaved;
    int stored;
  } flags[] = {{true, 0}, {false, -1}, {true, 0}};
  for (const auto& f : flags) {
    BookBadge::setStatus(f.pictureSaved);
    EXPECT_EQ(BookBadge::showsNew(), f.pictureSaved);
    EXPECT_EQ(eng::PreferenceStore(run.folder / "prefs.json").getInt(PrefKeys::kBookBadge, 9),
              f.stored);
  }
}

}  // namespace
