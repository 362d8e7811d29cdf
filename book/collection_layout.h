// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the collection page puts its slots: per category a header row with the category's
// count, then its entries in rows of equal cells, left to right, the categories one below the
// other. Positions are measured from the content's top centre (y points up, so they are
// negative), as in the book's list.

#include <vector>

#include "engine/core/math.h"

struct CollectionLayout {
  int columns = 4;
  eng::Vec2 cell{180, 250};
  float headerHeight = 110;
  /// Room above the first header and below the last row.
  float padTop = 10;
  float padBottom = 160;

  struct Group {
    int first = 0;  // its first slot among all slots
    int count = 0;
    float headerY = 0;
  };

  /// Lays out groups of the given sizes, one after the other.
  void build(const std::vector<int>& groupSizes);

  const std::vector<Group>& groups() const { return groups_; }
  int slotCount() const { return static_cast<int>(slots_.size()); }
  /// Centre of slot `i` (0 .. slotCount()-1).
  eng::Vec2 slotCentre(int i) const { return slots_[static_cast<std::size_t>(i)]; }
  /// Height of the whole content; 0 for no groups.
  float contentHeight() const { return height_; }
  /// Whether slot `i`'s cell reaches into the band [scroll - margin, scroll + view + margin]
  /// below the content's top.
  bool slotInView(int i, float scroll, float viewHeight, float margin) const;

 private:
  std::vector<Group> groups_;
  std::vector<eng::Vec2> slots_;
  float height_ = 0;
};
