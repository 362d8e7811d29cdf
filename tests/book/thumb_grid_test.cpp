// SPDX-License-Identifier: GPL-3.0-or-later
// Which cells of the book's grid are in view: the rows the view reaches, widened by the margin,
// never past the list's ends, and a last row that is only partly filled.

#include "book/thumb_grid.h"

#include <gtest/gtest.h>

namespace {

ThumbGrid grid() {
  ThumbGrid g;
  g.columns = 3;
  g.cell = {240, 300};
  g.padTop = 20;
  g.padBottom = 160;
  return g;
}

struct VisibleCase {
  const char* what;
  float scroll, viewHeight, margin;
  int count;
  int first, last;
};

class VisibleSlots : public ::testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleSlots, CoverTheRowsInView) {
  const VisibleCase& c = GetParam();
  ThumbGrid::Range r = grid().visibleSlots(c.scroll, c.viewHeight, c.count, c.margin);
  EXPECT_EQ(r.first, c.first) << c.what;
  EXPECT_EQ(r.last, c.last) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Grid, VisibleSlots,
    ::testing::Values(
        VisibleCase{"no pictures", 0, 1000, 0, 0, 0, 0},
        // rows start at 20, 320, 620, 920: a view 0..1000 reaches four rows
        VisibleCase{"top of a long list", 0, 1000, 0, 3000, 0, 12},
        VisibleCase{"margin adds a row below", 0, 1000, 300, 3000, 0, 15},
        VisibleCase{"scrolled: rows above the view are left out", 3020, 600, 0, 3000, 30, 36},
        VisibleCase{"a row that ends at the top of the view is left out", 320, 300, 0, 3000, 3, 6},
        VisibleCase{"partly filled last row", 0, 1000, 0, 7, 0, 7},
        VisibleCase{"scrolled past the end holds nothing", 5000, 600, 0, 7, 7, 7},
        VisibleCase{"view above the list (rubber offset) starts at the first row", -400, 600, 0, 30,
                    0, 3}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ThumbGrid, ContentAndCellsFollowTheRows) {
  const ThumbGrid g = grid();
  EXPECT_EQ(g.contentHeight(0), 0);
  EXPECT_EQ(g.contentHeight(1), 20 + 300 + 160);
  EXPECT_EQ(g.contentHeight(3), 20 + 300 + 160);
  EXPECT_EQ(g.contentHeight(4), 20 + 600 + 160);
  // Left, middle and right of the first row; the fourth picture starts the second row.
  EXPECT_EQ(g.slotCentre(0), (eng::Vec2{-240, -170}));
  EXPECT_EQ(g.slotCentre(1), (eng::Vec2{0, -170}));
  EXPECT_EQ(g.slotCentre(2), (eng::Vec2{240, -170}));
  EXPECT_EQ(g.slotCentre(3), (eng::Vec2{-240, -470}));
}

}  // namespace
