// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/found_tally.h"

#include <algorithm>
#include <set>

#include "catalog/captions.h"
#include "catalog/catalog.h"
#include "catalog/picture_store.h"

// Reads the subject pairs out of the stored pictures' names afresh on every call, then condenses
// them either into the catalog's tally and tip or into two plain counts, with pairs appended after
// whatever the vector already holds.
void FoundTally::appendSubjects(std::vector<Vector2Int>& pairsOut) {
  // Only the subjects a picture's caption names count as found.
  PictureStore::visitPictureFiles([&](std::string_view, const PictureName& read) {
    const std::vector<Vector2Int>& pairs = read.subjects;
    const std::size_t taken = Captions::namedCount(pairs.size());
    // The end iterator stays valid only while `taken` is at most pairs.size().
    pairsOut.insert(pairsOut.end(), pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(taken));
  });
}

std::string FoundTally::summary(std::vector<Vector2Int>& foundAndTotal) {
  std::vector<Vector2Int> pairs;
  FoundTally::appendSubjects(pairs);
  return Catalog::tally(pairs, foundAndTotal);
}

void FoundTally::counts(int& unique, int& total) {
  std::vector<Vector2Int> pairs;
  FoundTally::appendSubjects(pairs);
  // The set drops repeats: pairs 16/0, 16/0 and 15/5 give unique 2 and total 3.
  std::set<std::pair<int, int>> distinct;
  for (const Vector2Int& pair : pairs) distinct.insert({pair.x, pair.y});
  unique = static_cast<int>(distinct.size());
  total = static_cast<int>(pairs.size());
}
