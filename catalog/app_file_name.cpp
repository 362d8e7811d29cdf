// SPDX-License-Identifier: GPL-3.0-or-later
// Picture file names: the writer and the readers of "PIC_V02_<yyMMddHHmmss>_<code>.jpg".
#include "catalog/app_file.h"

#include <algorithm>

namespace {

constexpr int kNoLimit = 1000;  // three decimal digits

// Three ASCII digits as a number, or nothing.
std::optional<int> readThreeDigits(std::string_view text) {
  // The length is not checked here; readSubjectCode passes exactly three characters. Leading zeros
  // are harmless: "015" gives 15.
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

void appendPadded(std::string& out, int value, int digits) {
  const std::string number = std::to_string(value);
  // Capping the length at `digits` keeps the unsigned subtraction from wrapping. 7 becomes "007",
  // while a number that is too long is written whole, without padding.
  out.append(static_cast<std::size_t>(digits) - std::min<std::size_t>(number.size(), digits), '0');
  out += number;
}

bool startsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

bool endsWith(std::string_view text, std::string_view end) {
  // The size test must come first, because the subtraction would wrap around for a text shorter
  // than `end`.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

// Neither `dt` nor `code` may contain "_": splitFileInfo cuts at every one, so an extra separator
// would shift the fields behind it.
std::string AppFile::makeF(std::string_view dt, std::string_view code) {
  std::string name = kFilePrefix;
  name += kFieldSeparator;
  name += _version;
  name += kFieldSeparator;
  name += dt;
  name += kFieldSeparator;
  name += code;
  return name;
}

// Subject 15/5 followed by 36 without a variant (-1) gives "015005036000".
std::string AppFile::makeSubjectCode(const std::vector<pictSubject>& lst) {
  std::string code;
  for (const pictSubject& s : lst) {
    const int no2 = std::max(s.no2, 0);  // records carry 0 for "no variant"
    // readSubjectCode walks in fixed steps of six characters, so one four-digit number would
    // misalign every pair after it.
    if (s.no < 0 || s.no >= kNoLimit || no2 >= kNoLimit) continue;  // would break the code
    appendPadded(code, s.no, _No1Digit);
    appendPadded(code, no2, _No2Digit);
  }
  return code;
}

void AppFile::splitFileInfo(std::string_view fname, bool& isOk, std::string& v, std::string& d,
                            std::string& c) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t end = fname.find(kFieldSeparator, start);
    // For the last field `end` is npos, which as a length means the rest of the name.
    fields.push_back(fname.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // Field 0 is the prefix, which the caller checks itself; fields beyond the fourth are ignored.
  isOk = fields.size() >= 4;
  v = isOk ? std::string(fields[1]) : std::string();
  d = isOk ? std::string(fields[2]) : std::string();
  c = isOk ? std::string(fields[3]) : std::string();
}

std::vector<Vector2Int> AppFile::readSubjectCode(std::string_view code) {
  constexpr std::size_t kPiece = _No1Digit + _No2Digit;
  std::vector<Vector2Int> pairs;
  // The code still carries its extension, but ".jpg" is shorter than a piece and ends the loop:
  // "015005.jpg" yields only 15/5.
  for (std::size_t at = 0; at + kPiece <= code.size(); at += kPiece) {
    const auto no = readThreeDigits(code.substr(at, _No1Digit));
    const auto no2 = readThreeDigits(code.substr(at + _No1Digit, _No2Digit));
    if (no && no2) pairs.push_back({*no, *no2});
  }
  return pairs;
}

bool AppFile::isPlainFileName(std::string_view f) {
  // Both slashes are refused on every platform, and so is an embedded NUL, at which system calls
  // would cut the path short.
  return !f.empty() && f != "." && f != ".." && f.find('/') == std::string_view::npos &&
         f.find('\\') == std::string_view::npos && f.find('\0') == std::string_view::npos;
}

std::optional<AppFile::PictureName> AppFile::readPictureFileName(std::string_view fname) {
  const std::string prefix = std::string(kFilePrefix) + kFieldSeparator;
  // A name the folder paths refuse could be listed but neither loaded nor erased.
  if (!isPlainFileName(fname) || !startsWith(fname, prefix) || !endsWith(fname, kFileExtension))
    return std::nullopt;
  bool isOk = false;
  std::string version, date, code;
  splitFileInfo(fname, isOk, version, date, code);
  if (!isOk || version != _version) return std::nullopt;
  const auto dt = PictureDate::parse(date);
  if (!dt) return std::nullopt;
  // An empty or unreadable code does not reject the picture; it is then accepted with fewer
  // subjects or none.
  return PictureName{*dt, readSubjectCode(code)};
}
