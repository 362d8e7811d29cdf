// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the pictures have found: the subject pairs behind the research summary and the counts.

#include <string>
#include <vector>

#include "catalog/vector2_int.h"

class FoundTally {
 public:
  /// Appends the subject pairs of every picture (in English at most three per picture).
  static void appendSubjects(std::vector<Vector2Int>& pairs);
  /// Fills `foundAndTotal` with the six (found, total) pairs of the catalog; returns a tip.
  static std::string summary(std::vector<Vector2Int>& foundAndTotal);
  /// Distinct subject pairs and all subject pairs over every picture.
  static void counts(int& unique, int& total);
};
