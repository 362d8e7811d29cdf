// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/prefs/preference_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/files/atomic_file.h"
#include "tests/engine/scratch_folder.h"

namespace eng {
namespace {

using test::ScratchFolder;

// GoogleTest builds a new fixture for each test, so no preference file is carried from one test to
// the next. The tests check what was saved by opening a second store on the same path, which can
// know only what reached the disk.
class PreferenceStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return folder / "prefs.json"; }
  // Puts bytes in place without going through a store. The temporary stream closes at the end of
  // the statement, so the content is complete before a store opens the file.
  void writeRaw(const std::string& bytes) const {
    std::ofstream(file(), std::ios::binary) << bytes;
  }

  ScratchFolder folder;
};

TEST_F(PreferenceStoreTest, ValuesSurviveARestart) {
  const std::string japanese = "しんかんせんロケット";
  {
    // The writing store lives in its own block and is gone before the file is reopened, so the
    // values below can come only from the file.
    PreferenceStore store(file());
    store.setInt("SE", -1);
    store.setInt("MIN", INT_MIN);
    store.setInt("MAX", INT_MAX);
    // 0.1f has no exact binary form and is compared with plain equality later, so the file must
    // hold enough digits to give back the same float.
    store.setFloat("TENTH", 0.1f);
    // Written as a bare 3, this would come back as an int and getFloat would give its default.
    store.setFloat("WHOLE", 3.0f);
    store.setFloat("LARGE", -1e30f);
    store.setString("FROMSCENENO", "s05_Game");
    store.setString("EMPTY", "");
    store.setString("NAME", japanese);
    // The NUL is appended as a string of length one, because a literal converted from a char
    // pointer would end at it.
    store.setString("ESCAPES", "quote\" back\\ line\n tab\t nul" + std::string(1, '\0'));
    store.setInt("REPLACED", 1);
    // A key holds one value of one type, so setting it again with another type replaces the int.
    store.setString("REPLACED", "now a string");
    ASSERT_TRUE(store.save());
  }
  const PreferenceStore reopened(file());
  EXPECT_EQ(reopened.getInt("SE", 0), -1);
  EXPECT_EQ(reopened.getInt("MIN", 0), INT_MIN);
  EXPECT_EQ(reopened.getInt("MAX", 0), INT_MAX);
  EXPECT_EQ(reopened.getFloat("TENTH", 0), 0.1f);
  EXPECT_EQ(reopened.getFloat("WHOLE", 0), 3.0f);
  EXPECT_EQ(reopened.getFloat("LARGE", 0), -1e30f);
  EXPECT_EQ(reopened.getString("FROMSCENENO", ""), "s05_Game");
  EXPECT_EQ(reopened.getString("EMPTY", "default"), "");
  EXPECT_EQ(reopened.getString("NAME", ""), japanese);
  EXPECT_EQ(reopened.getString("ESCAPES", ""),
            "quote\" back\\ line\n tab\t nul" + std::string(1, '\0'));
  EXPECT_EQ(reopened.getString("REPLACED", ""), "now a string");
  // Loading values from the file does not count as changing them.
  EXPECT_FALSE(reopened.hasUnsavedChanges());
}

TEST_F(PreferenceStoreTest, ChangesReachTheFileOnlyOnSave) {
  PreferenceStore store(file());
  store.setInt("SE", -1);
  store.setString("FROMSCENENO", "s06_Book");
  EXPECT_TRUE(store.hasUnsavedChanges());
  EXPECT_FALSE(std::filesystem::exists(file()));
  ASSERT_TRUE(store.save());
  EXPECT_FALSE(store.hasUnsavedChanges());

  store.setInt("SE", 0);
  store.deleteKey("FROMSCENENO");
  EXPECT_TRUE(store.hasUnsavedChanges());
  {
    // A second store on the same path sees the state of the last save: SE is still -1 and the
    // deleted key is still there.
    const PreferenceStore onDisk(file());
    EXPECT_EQ(onDisk.getInt("SE", 5), -1);
    EXPECT_TRUE(onDisk.hasKey("FROMSCENENO"));
  }
  ASSERT_TRUE(store.save());
  const PreferenceStore onDisk(file());
  EXPECT_EQ(onDisk.getInt("SE", 5), 0);
  EXPECT_FALSE(onDisk.hasKey("FROMSCENENO"));
}

TEST_F(PreferenceStoreTest, DeleteAllEmptiesTheFile) {
  PreferenceStore store(file());
  store.setInt("A", 1);
  store.setFloat("B", 2.5f);
  ASSERT_TRUE(store.save());
  // Deleting works in memory like setting does, so the file keeps both keys until the next save.
  store.deleteAll();
  EXPECT_FALSE(store.hasKey("A"));
  ASSERT_TRUE(store.save());
  const PreferenceStore reopened(file());
  EXPECT_FALSE(reopened.hasKey("A"));
  EXPECT_FALSE(reopened.hasKey("B"));
}

// Types are never converted on reading: the int 7 is not given as 7.0f, nor the string "12" as 12.
// The checks run on the store that was written and on a reopened one, since the type must survive
// the file as well.
TEST_F(PreferenceStoreTest, ReadingAsAnotherTypeGivesTheDefault) {
  PreferenceStore written(file());
  written.setInt("INT", 7);
  written.setFloat("FLOAT", 2.0f);  // a whole number must stay a float in the file
  written.setString("STRING", "12");
  ASSERT_TRUE(written.save());
  const PreferenceStore reopened(file());
  // as_const gives both pointers the same type, which the braced list needs for its element type
  // to be deduced.
  for (const PreferenceStore* store : {&std::as_const(written), &reopened}) {
    SCOPED_TRACE(store == &written ? "in memory" : "after reopening");
    EXPECT_EQ(store->getFloat("INT", -1.5f), -1.5f);
    EXPECT_EQ(store->getString("INT", "def"), "def");
    EXPECT_EQ(store->getInt("FLOAT", -9), -9);
    EXPECT_EQ(store->getString("FLOAT", "def"), "def");
    EXPECT_EQ(store->getInt("STRING", -9), -9);
    EXPECT_EQ(store->getFloat("STRING", -1.5f), -1.5f);
    EXPECT_EQ(store->getInt("MISSING", 1), 1);
    // A read as the wrong type leaves the entry where it is.
    EXPECT_TRUE(store->hasKey("INT"));
  }
}

TEST_F(PreferenceStoreTest, ValuesTheFileCannotHoldAreHandledSafely) {
  PreferenceStore store(file());
  store.setFloat("VOLUME", 0.5f);
  // JSON has no number for NaN or infinity, so setting either is ignored and the earlier 0.5
  // stays.
  store.setFloat("VOLUME", std::nanf(""));
  store.setFloat("VOLUME", INFINITY);
  // The bytes ff and fe never occur in UTF-8. Each is replaced on its own, so the save succeeds
  // and "ok" is kept.
  store.setString("BROKEN", "ok\xff\xfe");
  ASSERT_TRUE(store.save());
  const PreferenceStore reopened(file());
  EXPECT_EQ(reopened.getFloat("VOLUME", 0), 0.5f);
  EXPECT_EQ(reopened.getString("BROKEN", ""), "ok\xEF\xBF\xBD\xEF\xBF\xBD");  // U+FFFD twice
}

TEST_F(PreferenceStoreTest, EntriesOfUnsupportedTypeAreDroppedAndTheRestKept) {
  // BIG and SMALL lie outside a 32-bit int, whose largest value is 2147483647. HUGE fits a double
  // but not a float, which ends near 3.4e38. 2e3 is read as a float because of its exponent.
  writeRaw(R"({"SE": -1, "F": 1.5, "E": 2e3, "S": "x", "LIST": [1], "OBJ": {"a": 1},
               "BOOL": true, "NULL": null, "BIG": 3000000000, "SMALL": -3000000000,
               "HUGE": 1e300})");
  PreferenceStore store(file());
  EXPECT_EQ(store.getInt("SE", 0), -1);
  EXPECT_EQ(store.getFloat("F", 0), 1.5f);
  EXPECT_EQ(store.getFloat("E", 0), 2000.0f);
  EXPECT_EQ(store.getString("S", ""), "x");
  for (const char* dropped : {"LIST", "OBJ", "BOOL", "NULL", "BIG", "SMALL", "HUGE"}) {
    EXPECT_FALSE(store.hasKey(dropped)) << dropped;
  }
  EXPECT_EQ(folder.names(), std::set<std::string>{"prefs.json"});  // not set aside
  ASSERT_TRUE(store.save());
  const auto saved = nlohmann::json::parse(*readWholeFile(file()));
  // SE, F, E and S are left. The dropped entries disappear from the file with the first save.
  EXPECT_EQ(saved.size(), 4u);
}

TEST_F(PreferenceStoreTest, UnusableFilesAreKeptAsideAndTheStoreStartsFresh) {
  std::string binary = "\x89PNG\r\n\x1a\n";
  // The length is given because the bytes contain NULs, which would otherwise end the string
  // early.
  binary += std::string("\0\xff\x00\xfe", 4);
  // The padding alone is as long as the limit, so the whole file exceeds it. The JSON is valid and
  // holds SE, so only its size can make it unusable.
  const std::string huge =
      R"({"SE": 0, "PAD": ")" + std::string(PreferenceStore::maxFileBytes, 'a') + "\"}";
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"truncated", R"({"SE": -1, "BGM": )"},
      {"array", "[1, 2, 3]"},
      {"string", R"("SE")"},
      {"number", "42"},
      {"null", "null"},
      {"not json", "SE=-1\nBGM=0\n"},
      {"trailing garbage", R"({"SE": -1} x)"},
      {"binary", binary},
      {"huge", huge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty folder, otherwise files kept from earlier cases would spoil
    // the count of two below.
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    writeRaw(c.bytes);
    {
      // The constructor itself moves the unusable file away, before anything is saved.
      PreferenceStore store(file());
      EXPECT_FALSE(store.hasKey("SE"));
      EXPECT_EQ(store.getInt("SE", 7), 7);
      EXPECT_FALSE(store.hasUnsavedChanges());
      store.setInt("SE", -1);
      EXPECT_TRUE(store.save());
    }
    const std::set<std::string> names = folder.names();
    // One is the newly saved prefs.json, the other the file kept aside.
    ASSERT_EQ(names.size(), 2u);
    std::string keptName;
    for (const auto& name : names) {
      // rfind with position 0 matches only at the start of the name. What follows the prefix is
      // not fixed, so the test does not rely on it.
      if (name.rfind("prefs.json.corrupt-", 0) == 0) keptName = name;
    }
    ASSERT_FALSE(keptName.empty());
    EXPECT_EQ(readWholeFile(folder / keptName), c.bytes) << "the original must be kept intact";
    EXPECT_EQ(PreferenceStore(file()).getInt("SE", 7), -1);
  }
}

TEST_F(PreferenceStoreTest, ASecondUnusableFileDoesNotReplaceTheFirstOneKeptAside) {
  writeRaw("first broken");
  PreferenceStore first(file());
  // The first store has moved its file away, so this creates a new prefs.json instead of
  // overwriting the first content.
  writeRaw("second broken");
  PreferenceStore second(file());
  std::set<std::string> kept;
  // Contents are compared, not names. Had the second file taken the name of the first, only
  // "second broken" would be left.
  for (const auto& name : folder.names()) kept.insert(*readWholeFile(folder / name));
  EXPECT_EQ(kept, (std::set<std::string>{"first broken", "second broken"}));
}

TEST_F(PreferenceStoreTest, FailedSaveKeepsTheChangesUnsaved) {
  // The parent folder does not exist and save does not create it, which makes the write fail.
  PreferenceStore store(folder / "missing" / "prefs.json");
  store.setInt("SE", -1);
  EXPECT_FALSE(store.save());
  EXPECT_TRUE(store.hasUnsavedChanges());
  EXPECT_EQ(store.getInt("SE", 0), -1);
}


TEST_F(PreferenceStoreTest, AFifoInPlaceOfTheFileIsSetAsideInsteadOfWaitedOn) {
  ASSERT_EQ(::mkfifo(file().c_str(), 0644), 0);
  // Opening a FIFO for reading normally blocks until a writer appears, so the store runs in a
  // child process. If the alarm fires, its signal ends the child, which does not count as exiting
  // with code 0.
  EXPECT_EXIT(
      {
        ::alarm(20);  // a store that waits on the FIFO fails here instead of hanging the run
        PreferenceStore store(file());
        store.setInt("SE", -1);
        std::_Exit(store.save() && PreferenceStore(file()).getInt("SE", 0) == -1 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace eng
