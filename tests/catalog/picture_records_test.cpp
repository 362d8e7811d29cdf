// SPDX-License-Identifier: GPL-3.0-or-later
// The book's records from picture file names: titles, captions, filters, the tally input and
// the counts, in both languages.

#include <gtest/gtest.h>

#include <algorithm>

#include "catalog/book_list.h"
#include "catalog/captions.h"
#include "catalog/catalog.h"
#include "catalog/found_tally.h"
#include "catalog/photo_subject.h"
#include "catalog/picture_date.h"
#include "catalog/vector2_int.h"
#include "tests/catalog/picture_folders.h"

namespace {

using catalog::test::PictureFolders;
using Pairs = std::vector<Vector2Int>;
using Lines = std::array<std::string, 3>;

// Follows a picture from its file name to what the book shows and counts. Each test puts files
// into a fresh PictureFolders run, then BookList::make turns the names into entries, while
// FoundTally reads the same folders by itself and takes no list. The two can therefore disagree
// about one picture, and the tables state both results. Captions::commentary is also tried
// directly with made-up subjects, to pin down how lines are filled. The run must exist, with its
// language chosen, before any of these calls.
const std::string kShinkansen = "しんかんせん[ロ:ろ][ケ:け][ッ:っ][ト:と]";      // 16/0, 10 characters
const std::string kUnko = "[ウ:う][ン:ん][コ:こ][リ:り][ア:あ][ン:ん]";           // 36, 6 characters
const std::string kKyukyusha = "きゅうきゅうしゃ[ロ:ろ][ケ:け][ッ:っ][ト:と]";  // 15/0, 12 characters

// The date is fixed at 2024-05-01 13:45:01, which the date and new-picture checks below rely on.
// Names made here differ only by their code, so using one code twice in a run would overwrite the
// first picture.
std::string pictureName(const std::string& code) { return "PIC_V02_240501134501_" + code + ".jpg"; }

// Titles are cut to 8 characters in Japanese and 12 in English, the ellipsis included: "Mr Speedy
// B…" is 11 letters and spaces plus the mark, while "Poopy Droppy" is exactly 12 and stays whole.
// A lone name goes on the middle caption line, as does the space title used when no known subject
// is left.
TEST(PictureRecords, OnePictureGivesItsTitleCaptionFilterAndTally) {
  const struct {
    const char* language;
    std::string code;
    std::string title;
    Lines captionLines;
    Pairs subjects;
    std::vector<int> categories;  // filter flags set besides [0]
    // Holds the pairs as the file name gives them, not as the record keeps them: code 013005 is
    // recorded as 13/0 but tallied as 13/5.
    Pairs tally;
  } cases[] = {
      {"ja", "016000036000", "しんかんせんロ…", {kShinkansen + "・", kUnko, ""}, {{16, 0}, {36, 0}},
       {1, 2}, {{16, 0}, {36, 0}}},
      {"en", "016000036000", "Mr Speedy B…", {"Mr Speedy Bullet", "Poopy Droppy", ""},
       {{16, 0}, {36, 0}}, {1, 2}, {{16, 0}, {36, 0}}},
      {"ja", "", "うちゅう", {"", "うちゅう", ""}, {}, {}, {}},
      {"en", "", "Galaxy", {"", "Galaxy", ""}, {}, {}, {}},
      {"ja", "036000", "ウンコリアン", {"", kUnko, ""}, {{36, 0}}, {1}, {{36, 0}}},
      {"en", "036000", "Poopy Droppy", {"", "Poopy Droppy", ""}, {{36, 0}}, {1}, {{36, 0}}},
      // Exactly the limit is not shortened: かせい・すいせい is 8 characters.
      {"ja", "006003006000", "かせい・すいせい", {"かせい・すいせい", "", ""}, {{6, 3}, {6, 0}}, {4},
       {{6, 3}, {6, 0}}},
      // 10, 6 and 12 characters fill the three lines; a fourth does not fit, yet stays in the
      // record and, in Japanese, in the tally.
      {"ja", "016000036000015000006002", "しんかんせんロ…", {kShinkansen + "・", kUnko + "・", kKyukyusha},
       {{16, 0}, {36, 0}, {15, 0}, {6, 2}}, {1, 2, 4}, {{16, 0}, {36, 0}, {15, 0}, {6, 2}}},
      // English names and counts at most three subjects.
      {"en", "016000036000015000006002", "Mr Speedy B…",
       {"Mr Speedy Bullet", "Poopy Droppy", "Ambulance Rocket"},
       {{16, 0}, {36, 0}, {15, 0}, {6, 2}}, {1, 2, 4}, {{16, 0}, {36, 0}, {15, 0}}},
      // Pairs the catalog does not know are dropped from the record but tallied.
      {"ja", "999000", "うちゅう", {"", "うちゅう", ""}, {}, {}, {{999, 0}}},
      // The name lookup records variant 0 of a number without variants.
      {"en", "013005", "Shooting st…", {"", "Shooting star", ""}, {{13, 0}}, {3}, {{13, 5}}},
  };
  for (const auto& c : cases) {
    // A new run for each row, so that the list holds one picture and the tally sees no subjects
    // from earlier rows.
    PictureFolders run(c.language);
    run.addPicture(pictureName(c.code));
    // An opening date before the 2024 picture, which is why isNew is expected below.
    const auto list = BookList::make(PictureDate{2019, 1, 1, 0, 0, 0});
    ASSERT_EQ(list.size(), 1u) << c.code;
    const BookEntry& r = list[0];
    const std::string label = std::string(c.language) + " " + c.code;
    EXPECT_EQ(r.file, pictureName(c.code)) << label;
    EXPECT_EQ(r.title(), c.title) << label;
    EXPECT_EQ(r.captionLines(), c.captionLines) << label;
    EXPECT_EQ(r.subjects(), c.subjects) << label;
    for (int category = 0; category < Category::kCount; ++category) {
      // Category 0 is expected for every picture, even one without subjects; the others only when
      // the row names them.
      const bool expected = category == 0 || std::count(c.categories.begin(), c.categories.end(), category);
      EXPECT_EQ(r.inCategory(category), expected) << label << " category " << category;
    }
    EXPECT_EQ(r.date, (PictureDate{2024, 5, 1, 13, 45, 1})) << label;
    EXPECT_TRUE(r.isNew && r.shown && !r.erased && r.index == 0) << label;
    Pairs tally;
    FoundTally::appendSubjects(tally);
    EXPECT_EQ(tally, c.tally) << label;
  }
}

// The rows agree with a cost of charCount plus one for the separator, against 14 per line. Lengths
// 6 and 6 cost 7 + 7 = 14 and share a line; 6 and 7 cost 15 and break. Five names of 2 cost 3
// each, so four take 12 and the fifth would reach 15.
TEST(PictureRecords, JapaneseCaptionFillsFourteenCharacterLinesAndKeepsOnlyWhatItNamed) {
  const auto subjects = [](std::vector<int> lengths) {
    std::vector<PhotoSubject> ps;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
      PhotoSubject s;
      s.no = static_cast<int>(i);
      // Set independently of the real length of name2, so a row can ask for any width while the
      // expected text stays short.
      s.charCount = lengths[i];
      s.name2 = "n";
      s.name2 += std::to_string(i);
      ps.push_back(s);
    }
    return ps;
  };
  const struct {
    std::vector<int> lengths;
    Lines lines;
    // Subjects left in the vector after the call. With 10, 6, 12 and 1, the last line already
    // costs 13 and the fourth name would need 2 more, so three remain.
    std::size_t kept;
  } cases[] = {
      {{}, {"", "うちゅう", ""}, 0},
      {{13}, {"", "n0", ""}, 1},
      {{14}, {"", "n0", ""}, 1},  // too long for line 0, alone on line 1
      {{6, 6}, {"n0・n1", "", ""}, 2},
      {{6, 7}, {"n0・", "n1", ""}, 2},
      {{10, 6, 12, 1}, {"n0・", "n1・", "n2"}, 3},
      {{14, 14, 14}, {"", "n0・", "n1"}, 2},
      {{2, 2, 2, 2, 2}, {"n0・n1・n2・n3・", "n4", ""}, 5},
  };
  for (const auto& c : cases) {
    PictureFolders run("ja");
    // Has to be a modifiable copy, because commentary removes from it the subjects it found no
    // room for.
    auto ps = subjects(c.lengths);
    EXPECT_EQ(Captions::commentary(ps), c.lines) << testing::PrintToString(c.lengths);
    EXPECT_EQ(ps.size(), c.kept) << testing::PrintToString(c.lengths);
  }
}

// The comparison includes the opening second itself, so a picture taken in the second the book was
// opened still counts as new next time.
TEST(PictureRecords, ANewPictureIsOneTakenAtOrAfterTheBooksPreviousOpening) {
  PictureFolders run;
  run.addPicture(pictureName("036000"));
  const struct {
    PictureDate opened;
    bool isNew;
  } cases[] = {
      {{2024, 5, 1, 13, 45, 0}, true},
      {{2024, 5, 1, 13, 45, 1}, true},  // the same second
      {{2024, 5, 1, 13, 45, 2}, false},
      {{2099, 1, 1, 0, 0, 0}, false},
  };
  for (const auto& c : cases) {
    const auto list = BookList::make(c.opened);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].isNew, c.isNew) << c.opened.format();
  }
}

// Two V02 pictures hold 16/0, 36/0 and 16/0 again: three subjects in total, two of them different.
// The V01 file would add 15/0 if it were counted.
TEST(PictureRecords, SerialNumbersFollowTheListAndOtherVersionsAreNeitherListedNorCounted) {
  PictureFolders run;
  run.addPicture(pictureName("016000036000"));
  run.addPicture(pictureName("016000"));
  run.addPicture("PIC_V01_240501134501_015000.jpg");
  const auto list = BookList::make(PictureDate{});
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].index, 0);
  EXPECT_EQ(list[1].index, 1);
  // Start values that no count can have, so an output left unwritten shows up.
  int unique = -1, total = -1;
  FoundTally::counts(unique, total);
  EXPECT_EQ(unique, 2);
  EXPECT_EQ(total, 3);

  std::vector<Vector2Int> nowMax;
  EXPECT_FALSE(FoundTally::summary(nowMax).empty());
  // The first numbers add up to 2, the unique count rather than the total: 16/0 was photographed
  // twice but adds one.
  const Pairs expected = {{1, 22}, {1, 17}, {0, 31}, {0, 39}, {0, 60}, {0, 5}};
  EXPECT_EQ(nowMax, expected);
}

// Nothing is added to the run beforehand, so the list and the counts must cope with picture
// folders that do not exist yet.
TEST(PictureRecords, WithoutPicturesTheListIsEmptyAndNothingIsFound) {
  PictureFolders run;
  EXPECT_TRUE(BookList::make(PictureDate{}).empty());
  int unique = -1, total = -1;
  FoundTally::counts(unique, total);
  EXPECT_EQ(unique + total, 0);
  EXPECT_TRUE(std::filesystem::is_directory(run.folder / "SaveThum"));  // made when asked for
}

}  // namespace
