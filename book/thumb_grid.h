// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the book's list puts its thumbnails: rows of equal cells, filled left to right from the
// top of the list's content, and which cells a scroll offset brings into view. Only those
// cells hold an item, so the list costs the same for ten pictures as for ten thousand.

#include "engine/core/math.h"

struct ThumbGrid {
  int columns = 3;
  eng::Vec2 cell{240, 300};
  /// Room above the first row and below the last.
  float padTop = 20;
  float padBottom = 160;

  /// Cells [first, last) of a list.
  struct Range {
    int first = 0;
    int last = 0;
    bool contains(int slot) const { return slot >= first && slot < last; }
    int count() const { return last - first; }
  };

  /// Height of the content for `count` cells; 0 for none.
  float contentHeight(int count) const;
  /// Centre of cell `slot` from the content's top centre (y points up, so it is negative).
  eng::Vec2 slotCentre(int slot) const;
  /// The cells of a list of `count` whose rows reach into the view at `scroll` (the offset of
  /// the view's top below the content's top) of height `viewHeight`, widened by `margin` above
  /// and below so items are ready before they show.
  Range visibleSlots(float scroll, float viewHeight, int count, float margin) const;
};
