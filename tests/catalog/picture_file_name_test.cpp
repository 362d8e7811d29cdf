// SPDX-License-Identifier: GPL-3.0-or-later
// Picture file names: the subject code, the date, the writer and the reader, and names that
// are not ours.

#include <gtest/gtest.h>

#include "catalog/photo_subject.h"
#include "catalog/picture_date.h"
#include "catalog/picture_names.h"
#include "catalog/vector2_int.h"

namespace {

using Pairs = std::vector<Vector2Int>;

// Checks PictureNames and PictureDate as a pair of opposite directions: values are written into a
// file name, then the name is taken apart again. On the way out, subjectCode turns subjects into
// digits, PictureDate::format gives the date, and make joins them before the extension is added.
// On the way back, split cuts the name into fields, readSubjectCode decodes the digits and read
// accepts or refuses the whole name. The tests are tables of cases that touch no files, and this
// helper builds the subjects for them.
PhotoSubject subject(int no, int no2) {
  PhotoSubject s;
  s.no = no;
  s.no2 = no2;
  return s;
}

TEST(PictureFileName, WritesTheDocumentedExampleAndReadsItBack) {
  const PictureDate taken{2024, 5, 1, 13, 45, 1};
  const struct {
    std::vector<PhotoSubject> subjects;
    std::string name;
    // Kept apart from subjects because the trip is not lossless: variant -1 comes back as 0, and
    // subjects that cannot be encoded do not come back.
    Pairs read;
  } cases[] = {
      {{subject(16, 0), subject(36, 0)}, "PIC_V02_240501134501_016000036000.jpg", {{16, 0}, {36, 0}}},
      {{}, "PIC_V02_240501134501_.jpg", {}},
      // No variant is recorded as variant 0.
      {{subject(36, -1)}, "PIC_V02_240501134501_036000.jpg", {{36, 0}}},
      // Numbers that do not fit in three digits would shift every later piece: left out.
      {{subject(1000, 0), subject(-1, 0), subject(5, 1000), subject(114, 16)},
       "PIC_V02_240501134501_114016.jpg",
       {{114, 16}}},
  };
  for (const auto& c : cases) {
    const std::string name =
        PictureNames::make(taken.format(), PictureNames::subjectCode(c.subjects)) + PictureNames::kExtension;
    EXPECT_EQ(name, c.name);
    const auto read = PictureNames::read(name);
    // The optional must hold a value before the dereferences below; a failure here ends the test,
    // so later rows do not run.
    ASSERT_TRUE(read) << name;
    EXPECT_EQ(read->date, taken) << name;
    EXPECT_EQ(read->subjects, c.read) << name;
  }
}

// Splitting cuts at underscores and judges neither version nor extension. Four fields are the
// least it takes, so a name without the underscore before .jpg fails. The last field keeps its
// extension, while a fifth field is dropped: 016000_extra.jpg gives just 016000.
TEST(PictureFileName, SplitsIntoVersionDateAndCode) {
  const struct {
    std::string name;
    bool ok;
    std::string version, date, code;
  } cases[] = {
      {"PIC_V02_240501134501_016000036000.jpg", true, "V02", "240501134501", "016000036000.jpg"},
      {"PIC_V02_240501134501_.jpg", true, "V02", "240501134501", ".jpg"},
      {"PIC_V02_240501134501_016000_extra.jpg", true, "V02", "240501134501", "016000"},
      {"PIC_V02_240501134501.jpg", false, "", "", ""},
      {"", false, "", "", ""},
  };
  for (const auto& c : cases) {
    // Each output starts with a wrong value, so split has to write all four, even on failure,
    // where the strings must come back empty.
    bool ok = !c.ok;
    std::string version = "x", date = "x", code = "x";
    PictureNames::split(c.name, ok, version, date, code);
    EXPECT_EQ(ok, c.ok) << c.name;
    EXPECT_EQ(version, c.version) << c.name;
    EXPECT_EQ(date, c.date) << c.name;
    EXPECT_EQ(code, c.code) << c.name;
  }
}

TEST(PictureFileName, ReadsTheCodeInPiecesOfSixSkippingThoseThatDoNotParse) {
  const struct {
    std::string code;
    Pairs pairs;
  } cases[] = {
      {"016000036000.jpg", {{16, 0}, {36, 0}}},
      {".jpg", {}},
      {"", {}},
      {"01600", {}},                         // shorter than a piece
      {"01x000036000.jpg", {{36, 0}}},       // a bad number drops its piece only
      {"016-01036000.jpg", {{36, 0}}},       // no signs
      {" 16000 36000.jpg", {}},              // no blanks
      {"016000036000.jp", {{16, 0}, {36, 0}}},  // the tail is never a whole piece
      {"999999", {{999, 999}}},              // unknown to the catalog, but read
  };
  for (const auto& c : cases) EXPECT_EQ(PictureNames::readSubjectCode(c.code), c.pairs) << c.code;
}

// Stricter than split: the version must be V02, the extension lower-case .jpg, and the twelve
// digits a date that exists in the calendar.
TEST(PictureFileName, OnlyOurNamesOfThisVersionWithARealDateAreRead) {
  const struct {
    std::string name;
    bool read;
  } cases[] = {
      {"PIC_V02_240501134501_016000036000.jpg", true},
      {"PIC_V02_240229000000_.jpg", true},   // leap day
      {"PIC_V02_991231235959_.jpg", true},   // 2099
      {"PIC_V01_240501134501_016000.jpg", false},
      {"PIC_V03_240501134501_016000.jpg", false},
      {"PIC_V02_230229000000_.jpg", false},  // no leap day in 2023
      {"PIC_V02_241301134501_.jpg", false},  // month 13
      {"PIC_V02_240500134501_.jpg", false},  // day 0
      {"PIC_V02_240501244501_.jpg", false},  // hour 24
      {"PIC_V02_240501136001_.jpg", false},  // minute 60
      {"PIC_V02_2405011345_.jpg", false},    // short date
      {"PIC_V02_24050113450a_.jpg", false},
      {"PIC_V02_240501134501.jpg", false},   // three fields
      {"pic_V02_240501134501_.jpg", false},
      {"PIC_V02_240501134501_.JPG", false},
      {"PIC_V02_240501134501_.png", false},
      {"PIC_V02_240501134501_.jpg.tmp", false},
      {"XPIC_V02_240501134501_.jpg", false},
      {".PIC_V02_240501134501_.jpg.tmp-12-1", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PictureNames::read(c.name).has_value(), c.read) << c.name;
  }
}

TEST(PictureDate, TwoDigitYearsAreThisCenturyAndReadBackInWrittenOrder) {
  const auto early = PictureDate::parse("000101000000");
  const auto late = PictureDate::parse("991231235959");
  ASSERT_TRUE(early && late);
  EXPECT_EQ(early->year, 2000);
  EXPECT_EQ(late->year, 2099);
  EXPECT_LT(*early, *late);
  // Must stay in ascending order, since the loop compares each date with the one before it.
  const PictureDate dates[] = {{2019, 1, 1, 0, 0, 0}, {2024, 5, 1, 13, 45, 1}, {2024, 5, 1, 13, 45, 2},
                               {2024, 12, 31, 23, 59, 59}};
  for (std::size_t i = 0; i < std::size(dates); ++i) {
    const auto back = PictureDate::parse(dates[i].format());
    ASSERT_TRUE(back) << dates[i].format();
    EXPECT_EQ(*back, dates[i]);
    if (i > 0) {
      // Dereferenced without a check because the previous round already asserted that this same
      // text parses.
      EXPECT_LT(*PictureDate::parse(dates[i - 1].format()), *back);
    }
  }
}

// Each row carries one step further than a plain second: into the minute, the day, the month and
// finally the year. February is tried in 2024 and 2025 because only the former has a 29th.
TEST(PictureDate, TheNextSecondCarriesIntoTheCalendar) {
  const struct {
    PictureDate from, next;
  } cases[] = {
      {{2024, 5, 1, 13, 45, 1}, {2024, 5, 1, 13, 45, 2}},
      {{2024, 5, 1, 13, 45, 59}, {2024, 5, 1, 13, 46, 0}},
      {{2024, 5, 1, 23, 59, 59}, {2024, 5, 2, 0, 0, 0}},
      {{2024, 4, 30, 23, 59, 59}, {2024, 5, 1, 0, 0, 0}},
      {{2024, 2, 28, 23, 59, 59}, {2024, 2, 29, 0, 0, 0}},  // a leap year
      {{2025, 2, 28, 23, 59, 59}, {2025, 3, 1, 0, 0, 0}},
      {{2024, 12, 31, 23, 59, 59}, {2025, 1, 1, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.from.nextSecond(), c.next) << c.from.format();
}

}  // namespace
