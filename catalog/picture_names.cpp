// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/picture_names.h"

#include <algorithm>

namespace {

constexpr int kNoLimit = 1000;  // three decimal digits

// Three ASCII digits as a number, or nothing.
std::optional<int> readThreeDigits(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

void appendPadded(std::string& out, int value, int digits) {
  const std::string number = std::to_string(value);
  out.append(static_cast<std::size_t>(digits) - std::min<std::size_t>(number.size(), digits), '0');
  out += number;
}

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The first four fields of a name split at "_" (the last with the extension attached), read in
// place: the book reads every name as it opens, and a hundred thousand names must not cost a
// hundred thousand strings. False for fewer than four.
constexpr std::size_t kFields = 4;
bool splitFields(std::string_view fileName, std::string_view (&fields)[kFields]) {
  std::size_t count = 0;
  for (std::size_t start = 0; count < kFields;) {
    const std::size_t end = fileName.find(PictureNames::kFieldSeparator, start);
    fields[count++] = fileName.substr(start, end == std::string_view::npos ? end : end - start);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return count == kFields;
}

}  // namespace

std::string PictureNames::make(std::string_view date, std::string_view code) {
  std::string name = kPrefix;
  name += kFieldSeparator;
  name += kVersion;
  name += kFieldSeparator;
  name += date;
  name += kFieldSeparator;
  name += code;
  return name;
}

std::string PictureNames::subjectCode(const std::vector<PhotoSubject>& subjects) {
  std::string code;
  for (const PhotoSubject& s : subjects) {
    const int no2 = std::max(s.no2, 0);  // records carry 0 for "no variant"
    if (s.no < 0 || s.no >= kNoLimit || no2 >= kNoLimit) continue;  // would break the code
    appendPadded(code, s.no, kNumberDigits);
    appendPadded(code, no2, kVariantDigits);
  }
  return code;
}

void PictureNames::split(std::string_view fileName, bool& ok, std::string& version, std::string& date,
                         std::string& code) {
  std::string_view fields[kFields];
  ok = splitFields(fileName, fields);
  version = ok ? std::string(fields[1]) : std::string();
  date = ok ? std::string(fields[2]) : std::string();
  code = ok ? std::string(fields[3]) : std::string();
}

std::vector<Vector2Int> PictureNames::readSubjectCode(std::string_view code) {
  constexpr std::size_t kPiece = kNumberDigits + kVariantDigits;
  std::vector<Vector2Int> pairs;
  for (std::size_t at = 0; at + kPiece <= code.size(); at += kPiece) {
    const auto no = readThreeDigits(code.substr(at, kNumberDigits));
    const auto no2 = readThreeDigits(code.substr(at + kNumberDigits, kVariantDigits));
    if (no && no2) pairs.push_back({*no, *no2});
  }
  return pairs;
}

bool PictureNames::isPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::optional<PictureName> PictureNames::read(std::string_view fileName) {
  // A name the folder paths refuse could be listed but neither loaded nor erased.
  if (!isPlainFileName(fileName) || !endsWith(fileName, kExtension)) return std::nullopt;
  std::string_view fields[kFields];
  if (!splitFields(fileName, fields) || fields[0] != kPrefix || fields[1] != kVersion) return std::nullopt;
  const auto parsed = PictureDate::parse(fields[2]);
  if (!parsed) return std::nullopt;
  return PictureName{*parsed, readSubjectCode(fields[3])};
}
