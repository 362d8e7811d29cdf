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

bool startsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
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
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t end = fileName.find(kFieldSeparator, start);
    fields.push_back(fileName.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  ok = fields.size() >= 4;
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
  const std::string prefix = std::string(kPrefix) + kFieldSeparator;
  // A name the folder paths refuse could be listed but neither loaded nor erased.
  if (!isPlainFileName(fileName) || !startsWith(fileName, prefix) || !endsWith(fileName, kExtension))
    return std::nullopt;
  bool ok = false;
  std::string version, date, code;
  split(fileName, ok, version, date, code);
  if (!ok || version != kVersion) return std::nullopt;
  const auto parsed = PictureDate::parse(date);
  if (!parsed) return std::nullopt;
  return PictureName{*parsed, readSubjectCode(code)};
}
