// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/star_background.h"

#include <algorithm>

#include "engine/core/log.h"

void StarBackground::Init(float ms) {
  maxSpeed = ms;
  zoomSize = 1;
  max = static_cast<int>(spaces.size());
  if (moveSpeed.size() < spaces.size()) {
    eng::logWarning("spaceCtrl: ", spaces.size(), " layers but ", moveSpeed.size(), " parallax factors");
    max = static_cast<int>(moveSpeed.size());
  }
  spRect.clear();
  for (mi = 0; mi < max; ++mi) {
    StarLayer* layer = spaces[mi];
    spRect.push_back(layer ? StarLayerRect{layer->uvPosition, layer->uvSize} : StarLayerRect{});
  }
}

float StarBackground::set0to1(float v, float add) {
  float r = v + add;
  if (r > 1) r -= 1;
  if (r < 0) r += 1;
  return r;
}

void StarBackground::MoveXY(eng::Vec2 v) {
  if (imageWidth <= 0) return;
  // The top speed cancels out: a movement of one image width slides a factor-1 layer one tile.
  eng::Vec2 step = v * (zoomSize / imageWidth);
  for (mi = 0; mi < max; ++mi) {
    StarLayerRect& rect = spRect[mi];
    rect.position.x = set0to1(rect.position.x, step.x * moveSpeed[mi]);
    rect.position.y = set0to1(rect.position.y, step.y * moveSpeed[mi]);
    if (spaces[mi]) {
      spaces[mi]->uvPosition = rect.position;
      spaces[mi]->uvSize = rect.size;
    }
  }
}

PLOMET_COMPONENT(StarBackground);
