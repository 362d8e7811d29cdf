// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/row_item_resize.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

// Keeps one item of a row at the place and size that follow from which item is chosen. setUp must
// come first, since choose returns while `rect` is null; choose works out the goal and either
// applies it or leaves update to interpolate towards it.
PLOMET_COMPONENT(RowItemResize);

void RowItemResize::setUp(eng::Vec2 start, eng::Vec2 rowDirection, eng::Vec2 chosenItemSize,
                          eng::Vec2 otherItemSize, float itemMargin, int itemIndex, int chosenIndex) {
  rowStart = start;
  direction = rowDirection;
  chosenSize = chosenItemSize;
  otherSize = otherItemSize;
  margin = itemMargin;
  index = itemIndex;
  rect = node();
  image = node()->getComponent<eng::Image>();
  choose(chosenIndex, true);
  moving = false;
}

void RowItemResize::choose(int chosenIndex, bool atOnce) {
  if (!rect) return;  // not set up yet
  float n = static_cast<float>(index);
  // Length of the items before this one.
  eng::Vec2 before = chosenIndex < index ? otherSize * (n - 1) + chosenSize : otherSize * n;
  // One margin per item before this one. With sizes 100 and 150 (chosen), margin 10 and index 3,
  // choosing item 1 gives 100 * 2 + 150 + 30 = 380.
  float gaps = margin * n;
  nextPosition = rowStart + direction.scaled({before.x + gaps, before.y + gaps});
  nextSize = chosenIndex == index ? chosenSize : otherSize;
  if (atOnce) {
    rect->setAnchoredPosition(nextPosition);
    rect->setSizeDelta(nextSize);
    return;
  }
  // Starts from where the item is now, so a choice made in mid-move goes on without a jump.
  previousPosition = rect->anchoredPosition();
  previousSize = rect->sizeDelta();
  progress = 0;
  moving = true;
}

void RowItemResize::update() {
  if (!moving || !rect) return;
  progress += eng::gameTime().deltaTime / kMoveSeconds;
  // Clamped so that a long frame lands on the goal, not beyond it.
  float t = eng::clamp01(progress);
  rect->setAnchoredPosition(eng::lerp(previousPosition, nextPosition, t));
  rect->setSizeDelta(eng::lerp(previousSize, nextSize, t));
}

void RowItemResize::setColor(eng::Color c) {
  if (image) image->color = c;
}
