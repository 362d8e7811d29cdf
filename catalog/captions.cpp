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

// Names fill lines of the language's length, each followed by a separator; a name that does
// not fit opens the next line, and those that fit on no line are left out of `ps`.
Lines filledCommentary(std::vector<PhotoSubject>& ps) {
  const int lineChars = Language::record().captionLineChars;
  const std::string separator = Captions::separator();
  const int separatorChars = utf16Length(separator);
  Lines lines;
  std::size_t line = 0;
  std::size_t placed = 0;
  int used = 0;
  for (const PhotoSubject& s : ps) {
    if (lineChars < s.charCount + used + separatorChars) {
      if (line + 1 >= lines.size()) break;
      ++line;
      used = 0;
    }
    lines[line] += s.name2;
    lines[line] += separator;
    used += s.charCount + separatorChars;
    ++placed;
  }
  if (placed > 0) {
    lines[line].resize(lines[line].size() - separator.size());
  }
  ps.resize(placed);
  if (placed <= 1) return middleLineOnly(placed ? lines[line] : Captions::galaxyName());
  return lines;
}

// One name per line, as many as there are lines.
Lines onePerLineCommentary(const std::vector<PhotoSubject>& ps) {
  if (ps.size() <= 1) return middleLineOnly(ps.empty() ? Captions::galaxyName() : ps[0].name2);
  Lines lines;
  for (std::size_t k = 0; k < std::min(lines.size(), ps.size()); ++k) lines[k] = ps[k].name2;
  return lines;
}

}  // namespace

std::array<std::string, Captions::kLines> Captions::commentary(std::vector<PhotoSubject>& subjects) {
  return Language::record().captionFillsLines ? filledCommentary(subjects) : onePerLineCommentary(subjects);
}

std::size_t Captions::namedCount(std::size_t subjects) {
  // A filled caption's picture keeps only the subjects its caption named.
  return Language::record().captionFillsLines ? subjects : std::min<std::size_t>(subjects, kLines);
}

std::string Captions::listTitle(const std::vector<PhotoSubject>& subjects) {
  std::string title;
  for (const PhotoSubject& s : subjects) {
    if (!title.empty()) title += Captions::separator();
    title += s.name;
  }
  if (title.empty()) return Captions::galaxyName();
  const int limit = Language::record().listTitleChars;
  if (utf16Length(title) <= limit) return title;
  return utf16Prefix(title, limit - 1) + Captions::ellipsis();
}

std::string Captions::galaxyName() { return Language::translate("picture of no object", "Galaxy"); }

std::string Captions::separator() { return Language::record().nameSeparator; }

std::string Captions::ellipsis() { return Language::record().ellipsis; }
