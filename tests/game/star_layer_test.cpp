// SPDX-License-Identifier: GPL-3.0-or-later
// The star layers read as a natural sky: stars sit anywhere in their cells with sizes, looks
// and tints that vary, the same cell always holds the same star, and the pattern joins itself
// without a seam where the scrolling wraps.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "game/star_layer.h"
#include "tests/engine/headless_engine.h"

namespace {

constexpr int kCells = 24;

/// Share of pixels that differ by more than a rounding step between two frames.
double differingShare(const eng::Picture& a, const eng::Picture& b) {
  if (a.rgb.size() != b.rgb.size() || a.rgb.empty()) return 1;
  std::size_t off = 0;
  for (std::size_t i = 0; i < a.rgb.size(); i += 3) {
    for (int c = 0; c < 3; ++c) {
      if (std::abs(a.rgb[i + c] - b.rgb[i + c]) > 24) { ++off; break; }
    }
  }
  return static_cast<double>(off) / static_cast<double>(a.rgb.size() / 3);
}

TEST(StarLayer, StarsAreScatteredAndVariedNotALattice) {
  StarLayer layer;
  layer.cells = kCells;
  layer.chance = 0.7f;
  layer.sizeRange = {10, 40};
  layer.colors = {{1, 1, 1, 1}, {1, 0.9f, 0.6f, 1}, {0.7f, 0.8f, 1, 1}};
  layer.sprites = {nullptr, nullptr};  // looks are only counted here
  std::set<std::pair<int, int>> offsets;
  std::set<int> sizes, looks, tints;
  int stars = 0;
  for (int i = 0; i < kCells; ++i) {
    for (int j = 0; j < kCells; ++j) {
      StarLayer::Star s, again;
      if (!layer.starOf(i, j, s)) continue;
      ASSERT_TRUE(layer.starOf(i, j, again));
      EXPECT_EQ(s.position, again.position) << "a cell always holds the same star";
      ++stars;
      float cx = s.position.x * kCells - i, cy = s.position.y * kCells - j;
      ASSERT_TRUE(cx >= 0 && cx < 1 && cy >= 0 && cy < 1) << "a star stays in its cell";
      offsets.insert({static_cast<int>(cx * 10), static_cast<int>(cy * 10)});
      sizes.insert(static_cast<int>(s.size));
      looks.insert(s.look);
      tints.insert(static_cast<int>(s.tint.b * 100) * 1000 + static_cast<int>(s.tint.a * 100));
    }
  }
  EXPECT_NEAR(stars, 0.7 * kCells * kCells, 0.1 * kCells * kCells);
  EXPECT_GT(offsets.size(), 80u) << "places within the cells spread over the cell";
  EXPECT_GT(sizes.size(), 20u);
  EXPECT_EQ(looks.size(), 2u);
  EXPECT_GT(tints.size(), 20u) << "colour and brightness vary";
}

TEST(StarLayer, ThePatternJoinsItselfWhereTheScrollingWraps) {
  eng::test::HeadlessEngine h;
  ASSERT_TRUE(h.open(nlohmann::json::parse(R"([{"name": "Canvas", "components": [{"type": "Canvas"}],
      "children": [{"name": "Stars", "size": [2000, 2000],
                    "components": [{"type": "StarLayer", "sprites": ["space/star_shine", "space/star_dot"],
                                    "cells": 10, "chance": 0.9, "sizeRange": [20, 60],
                                    "background": [0.08, 0.12, 0.35, 1]}]}]}])")));
  auto* layer = h.find("Canvas/Stars")->getComponent<StarLayer>();
  layer->uvPosition = {0.25f, 0.5f};
  h.frames(1);
  eng::Picture before = h.engine.drawAndReadBack();
  layer->uvPosition = {-0.75f, 1.5f};  // a whole pattern on: the same sky, to a pixel's rounding
  eng::Picture after = h.engine.drawAndReadBack();
  EXPECT_LT(differingShare(before, after), 0.0005);
  layer->uvPosition = {0.3f, 0.5f};  // a little on: the stars move
  eng::Picture moved = h.engine.drawAndReadBack();
  EXPECT_GT(differingShare(before, moved), 0.002);
}

}  // namespace
