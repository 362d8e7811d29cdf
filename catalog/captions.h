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
  static constexpr int kLines = 3;

  /// The subjects' plain names joined by the separator, or the galaxy name, cut to the
  /// language's list title length.
  static std::string listTitle(const std::vector<PhotoSubject>& subjects);
  /// The three caption lines of the subjects: one name a line, or, in a language whose
  /// captions fill their lines, names joined by the separator in lines of the language's
  /// length, `subjects` keeping only those that fit. A single line goes to the middle.
  static std::array<std::string, kLines> commentary(std::vector<PhotoSubject>& subjects);
  /// How many of a picture's `subjects` its caption names, so the book counts them found.
  static std::size_t namedCount(std::size_t subjects);
  /// What a picture of no catalog object is called, in the game's language.
  static std::string galaxyName();
  /// What stands between two names in a title or caption.
  static std::string separator();
  /// What ends a title that was cut.
  static std::string ellipsis();
};
