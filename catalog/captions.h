// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a picture is called: its list title and its three caption lines, from the subjects'
// names.

#include <array>
#include <string>
#include <vector>

#include "catalog/photo_subject.h"

class Captions {
 public:
  static constexpr int kListTitleChars = 8;
  static constexpr int kListTitleCharsEnglish = 12;
  static constexpr int kLines = 3;
  static constexpr int kLineChars = 14;
  static constexpr const char* kSeparator = "・";
  static constexpr const char* kEllipsis = "…";
  static constexpr const char* kGalaxyJapanese = "うちゅう";
  static constexpr const char* kGalaxyEnglish = "Galaxy";

  /// The subjects' plain names joined by "・", or the galaxy name, cut to the list width.
  static std::string listTitle(const std::vector<PhotoSubject>& subjects);
  /// The three caption lines of the subjects. In Japanese the lines hold 14 characters each
  /// and `subjects` keeps only those that fit; a single line goes to the middle.
  static std::array<std::string, kLines> commentary(std::vector<PhotoSubject>& subjects);
  /// "うちゅう" in Japanese, else "Galaxy".
  static std::string galaxyName();
};
