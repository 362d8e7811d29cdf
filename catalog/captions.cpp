// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/captions.h"

#include <algorithm>
#include <string_view>

#include "base/language.h"
#include "catalog/utf16_text.h"

namespace {

using Lines = std::array<std::string, Captions::kLines>;

// One name alone (or none, the galaxy) stands on the middle line.
Lines middleLineOnly(std::string text) { return {"", std::move(text), ""}; }

// Japanese: names fill lines of Captions::kLineChars characters, each followed by a separator; a name that
// does not fit opens the next line, and those that fit on no line are left out of `ps`.
Lines japaneseCommentary(std::vector<PhotoSubject>& ps) {
  Lines lines;
  std::size_t line = 0;
  std::size_t placed = 0;
  int used = 0;
  for (const PhotoSubject& s : ps) {
    if (Captions::kLineChars < s.charCount + used + 1) {
      if (line + 1 >= lines.size()) break;
      ++line;
      used = 0;
    }
    lines[line] += s.name2;
    lines[line] += Captions::kSeparator;
    used += s.charCount + 1;
    ++placed;
  }
  if (placed > 0) {
    lines[line].resize(lines[line].size() - std::string_view(Captions::kSeparator).size());
  }
  ps.resize(placed);
  if (placed <= 1) return middleLineOnly(placed ? lines[line] : Captions::galaxyName());
  return lines;
}

// English: one name per line, as many as there are lines.
Lines englishCommentary(const std::vector<PhotoSubject>& ps) {
  if (ps.size() <= 1) return middleLineOnly(ps.empty() ? Captions::galaxyName() : ps[0].name2);
  Lines lines;
  for (std::size_t k = 0; k < std::min(lines.size(), ps.size()); ++k) lines[k] = ps[k].name2;
  return lines;
}

}  // namespace

std::array<std::string, Captions::kLines> Captions::commentary(std::vector<PhotoSubject>& subjects) {
  return Language::isJapanese() ? japaneseCommentary(subjects) : englishCommentary(subjects);
}

std::string Captions::listTitle(const std::vector<PhotoSubject>& subjects) {
  std::string title;
  for (const PhotoSubject& s : subjects) {
    if (!title.empty()) title += Captions::kSeparator;
    title += s.name;
  }
  if (title.empty()) return Captions::galaxyName();
  const int limit = Language::isJapanese() ? Captions::kListTitleChars : Captions::kListTitleCharsEnglish;
  if (utf16Length(title) <= limit) return title;
  return utf16Prefix(title, limit - 1) + Captions::kEllipsis;
}

std::string Captions::galaxyName() {
  return Language::isJapanese() ? Captions::kGalaxyJapanese : Captions::kGalaxyEnglish;
}
