// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picture file names. Every photograph is two JPEG files of one name, and the name alone
// records when it was taken and what it shows:
//   PIC_V02_<yyMMddHHmmss>_<subject code>.jpg
// where the subject code holds, per subject in order, its object number and its variant as
// three digits each. The picture book rebuilds its list from these names every time it opens.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/photo_subject.h"
#include "catalog/picture_date.h"
#include "catalog/vector2_int.h"

/// What a picture file name holds, once it reads as one of ours.
struct PictureName {
  PictureDate date;
  /// Every pair of the code whose two numbers read, in code order.
  std::vector<Vector2Int> subjects;
};

class PictureNames {
 public:
  static constexpr const char* kVersion = "V02";
  static constexpr const char* kPrefix = "PIC";
  static constexpr char kFieldSeparator = '_';
  static constexpr const char* kExtension = ".jpg";
  static constexpr int kNumberDigits = 3;
  static constexpr int kVariantDigits = 3;

  /// "PIC_" + version + "_" + date + "_" + code (no extension).
  static std::string make(std::string_view date, std::string_view code);
  /// The subject code: per subject, `no` and `no2` as three digits each. A negative variant is
  /// written as 0; a subject whose numbers do not fit in three digits is left out.
  static std::string subjectCode(const std::vector<PhotoSubject>& subjects);
  /// Splits a file name at "_": version, date and code (extension attached). Fewer than four
  /// fields give three empty strings and ok = false.
  static void split(std::string_view fileName, bool& ok, std::string& version, std::string& date,
                    std::string& code);
  /// The pairs of a subject code, six characters each while six remain; a piece whose two
  /// three-digit numbers do not both read is skipped.
  static std::vector<Vector2Int> readSubjectCode(std::string_view code);
  /// The date and subjects of a name "PIC_*.jpg" of the current version with a readable date
  /// that is a plain file name; nothing for any other name. This decides what every reader
  /// takes for a picture, so the book lists only what it can load and erase.
  static std::optional<PictureName> read(std::string_view fileName);
  /// True for a bare, non-empty file name: no folder separator, not "." or "..".
  static bool isPlainFileName(std::string_view name);
};
