// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/collection_layout.h"

#include <algorithm>

// Turns group sizes into header and slot positions by moving one running distance down the page,
// which also gives the content height, and tests slots against the scrolled view.
void CollectionLayout::build(const std::vector<int>& groupSizes) {
  groups_.clear();
  slots_.clear();
  const int cols = std::max(1, columns);
  float top = padTop;  // distance of the next row's top below the content's top
  for (int size : groupSizes) {
    Group g;
    g.first = static_cast<int>(slots_.size());
    g.count = std::max(0, size);
    g.headerY = -(top + headerHeight / 2);
    top += headerHeight;
    for (int k = 0; k < g.count; ++k) {
      const int row = k / cols, col = k % cols;
      // Centres the columns on x = 0: with four columns of 180, the first sits at -270 and the
      // last at 270.
      const float x = (static_cast<float>(col) - static_cast<float>(cols - 1) / 2) * cell.x;
      slots_.push_back({x, -(top + (static_cast<float>(row) + 0.5f) * cell.y)});
    }
    // Rounds up to whole rows: five entries in four columns take two, none take zero.
    top += static_cast<float>((g.count + cols - 1) / cols) * cell.y;
    groups_.push_back(g);
  }
  height_ = groups_.empty() ? 0 : top + padBottom;
}

bool CollectionLayout::slotInView(int i, float scroll, float viewHeight, float margin) const {
  const float centreBelowTop = -slotCentre(i).y;
  const float half = cell.y / 2;
  return centreBelowTop + half >= scroll - margin &&
         centreBelowTop - half <= scroll + viewHeight + margin;
}
