// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's fonts, found through fontconfig.
#include <fontconfig/fontconfig.h>

#include <cstring>

#include "engine/render/font_library.h"

namespace eng {

namespace {

// The file of an installed font of exactly `family`, or empty.
std::string fileOfFamily(const char* family) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return {};
  FcChar8* matchedFamily = nullptr;
  FcChar8* file = nullptr;
  // fontconfig always answers with something; only take it if it is the family we asked for.
  bool same = false;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &matchedFamily) == FcResultMatch; ++i) {
    if (std::strcmp(reinterpret_cast<char*>(matchedFamily), family) == 0) same = true;
  }
  std::string found;
  if (same && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) found = reinterpret_cast<char*>(file);
  FcPatternDestroy(match);
  return found;
}

}  // namespace

std::string FontLibrary::findSystemFont() {
  if (!FcInit()) return {};
  for (const char* family : kFamilies) {
    std::string found = fileOfFamily(family);
    if (!found.empty()) return found;
  }
  return {};
}

std::string FontLibrary::findFallbackFont(const std::string& chosen) {
  if (!FcInit()) return {};
  bool afterChosen = false;
  for (const char* family : kFamilies) {
    std::string found = fileOfFamily(family);
    if (found.empty()) continue;
    if (afterChosen) return found;
    afterChosen = found == chosen;
  }
  return {};
}

}  // namespace eng
