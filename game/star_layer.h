// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One layer of the star background: small star sprites scattered over the node's rect, one
// chance per cell of a grid, each star's place in its cell, look, size, colour and brightness
// drawn from a hash of the cell, so the sky never repeats in sight. The texture rectangle
// (uvPosition, uvSize) says which part of the endlessly repeating pattern the rect shows, as a
// raw image's does; one unit of it is one whole pattern of `cells` x `cells` cells.

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

class StarLayer : public eng::Graphic {
 public:
  /// The looks a star may take; a star is drawn upright at its size, tinted.
  std::vector<std::shared_ptr<eng::Sprite>> sprites;
  /// Cells across (and down) one pattern.
  int cells = 16;
  /// Chance that a cell holds a star.
  float chance = 0.5f;
  /// Smallest and largest star, in the rect's units; small stars are the common ones.
  eng::Vec2 sizeRange{4, 12};
  /// Tints a star may take, and the range of its brightness (alpha).
  std::vector<eng::Color> colors{eng::Color::white()};
  eng::Vec2 brightness{0.5f, 1};
  /// Makes layers with the same cells differ.
  int seed = 1;
  /// Painted over the whole rect before the stars; fully transparent paints nothing.
  eng::Color background = eng::Color::clear();
  eng::Vec2 uvPosition{0, 0};
  eng::Vec2 uvSize{1, 1};

  static void describe(eng::Schema<StarLayer>& s);
  void draw(eng::DrawContext& context, const eng::Mat4& toRenderer) override;

  struct Star {
    eng::Vec2 position;  // in pattern units, 0..1
    float size;
    int look;
    eng::Color tint;
  };
  /// The star of cell (i, j), if the cell holds one.
  bool starOf(int i, int j, Star& out) const;

 private:
  /// The stars of one whole pattern, in cell order; kept only so each frame reuses its room.
  std::vector<Star> patternStars_;
};
