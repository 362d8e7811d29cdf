// SPDX-License-Identifier: GPL-3.0-or-later
// The three caption lines of a picture, from its subjects' marked names.
#include <algorithm>
#include <string_view>

#include "app/android_info.h"
#include "catalog/app_file.h"

namespace {

using Lines = std::array<std::string, AppFile::_maxline>;

// One name alone (or none, the galaxy) stands on the middle line.
Lines middleLineOnly(std::string text) { return {"", std::move(text), ""}; }

// Japanese: names fill lines of _maxmoji characters, each followed by a separator; a name that
// does not fit opens the next line, and those that fit on no line are left out of `ps`.
Lines japaneseCommentary(std::vector<AppFile::pictSubject>& ps) {
  Lines lines;
  std::size_t line = 0;
  std::size_t placed = 0;
  int used = 0;
  for (const AppFile::pictSubject& s : ps) {
    if (AppFile::_maxmoji < s.mojiCnt + used + 1) {
      if (line + 1 >= lines.size()) break;
      ++line;
      used = 0;
    }
    lines[line] += s.name2;
    lines[line] += AppFile::_Separator;
    used += s.mojiCnt + 1;
    ++placed;
  }
  if (placed > 0) {
    lines[line].resize(lines[line].size() - std::string_view(AppFile::_Separator).size());
  }
  ps.resize(placed);
  if (placed <= 1) return middleLineOnly(placed ? lines[line] : AppFile::getUtyuName());
  return lines;
}

// English: one name per line, as many as there are lines.
Lines englishCommentary(const std::vector<AppFile::pictSubject>& ps) {
  if (ps.size() <= 1) return middleLineOnly(ps.empty() ? AppFile::getUtyuName() : ps[0].name2);
  Lines lines;
  for (std::size_t k = 0; k < std::min(lines.size(), ps.size()); ++k) lines[k] = ps[k].name2;
  return lines;
}

}  // namespace

std::array<std::string, AppFile::_maxline> AppFile::makeCommentary(std::vector<pictSubject>& ps) {
  return AndroidInfo::isJapanLang() ? japaneseCommentary(ps) : englishCommentary(ps);
}
