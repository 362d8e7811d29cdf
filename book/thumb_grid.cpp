// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/thumb_grid.h"

#include <algorithm>
#include <cmath>

namespace {
// Rounds up, so 7 cells in 3 columns take 3 rows; no columns give 0 rather than a division by
// zero.
int rowsFor(int count, int columns) { return columns > 0 ? (count + columns - 1) / columns : 0; }
}  // namespace

float ThumbGrid::contentHeight(int count) const {
  if (count <= 0) return 0;
  return padTop + static_cast<float>(rowsFor(count, columns)) * cell.y + padBottom;
}

// With the default grid, slot 4 is row 1, column 1: x is 0 and y is -(20 + 1.5 * 300) = -470.
eng::Vec2 ThumbGrid::slotCentre(int slot) const {
  const int cols = std::max(1, columns);
  const int row = slot / cols, col = slot % cols;
  return {(static_cast<float>(col) - static_cast<float>(cols - 1) / 2) * cell.x,
          -(padTop + (static_cast<float>(row) + 0.5f) * cell.y)};
}

ThumbGrid::Range ThumbGrid::visibleSlots(float scroll, float viewHeight, int count,
                                       float margin) const {
  if (count <= 0 || columns <= 0 || cell.y <= 0) return {};
  const float top = scroll - margin - padTop;
  const float bottom = scroll + viewHeight + margin - padTop;
  const int rows = rowsFor(count, columns);
  // Rows cut by an edge count as visible: at scroll 320, height 600 and no margin, top 300 and
  // bottom 900 give rows 1 to 3, thus slots [3, 9).
  const int firstRow = std::clamp(static_cast<int>(std::floor(top / cell.y)), 0, rows);
  const int endRow = std::clamp(static_cast<int>(std::ceil(bottom / cell.y)), firstRow, rows);
  return {std::min(count, firstRow * columns), std::min(count, endRow * columns)};
}
