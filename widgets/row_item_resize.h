// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One item of a row in which the chosen item is larger: choosing another item moves and
// resizes every item to its place in 0.1 seconds.

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace eng {
class Image;
}

class RowItemResize : public eng::Component {
 public:
  static constexpr float kMoveSeconds = 0.1f;

  // runtime, given by setUp
  eng::Node* rect = nullptr;  // null until set up
  eng::Image* image = nullptr;
  int index = 0;
  eng::Vec2 rowStart, direction, chosenSize, otherSize;
  float margin = 0;
  eng::Vec2 nextPosition, nextSize, previousPosition, previousSize;
  bool moving = false;
  float progress = 0;

  void update() override;

  /// Sets up item `itemIndex` of a row that starts at `start` and runs along `rowDirection`,
  /// and puts it at once where it belongs with item `chosenIndex` chosen.
  void setUp(eng::Vec2 start, eng::Vec2 rowDirection, eng::Vec2 chosenItemSize,
             eng::Vec2 otherItemSize, float itemMargin, int itemIndex, int chosenIndex);
  /// Places the item for item `chosenIndex` chosen: at once with `atOnce`, else in a short move.
  void choose(int chosenIndex, bool atOnce);
  /// Colour of the item's image.
  void setColor(eng::Color c);
};
