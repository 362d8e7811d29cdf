// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/star_background.h"

#include <algorithm>

#include "engine/core/log.h"

// Scrolls the star layers by moving their texture rectangles. Init copies each layer's rectangle,
// and slide then advances those copies and writes them to the layers, so a position set on a layer
// after Init is overwritten by the next slide. Init must come first, as it also limits scrolling
// to layers that have a parallax factor.
void StarBackground::Init(float topSpeed) {
  maxSpeed = topSpeed;
  zoom = 1;
  scrollingLayers = static_cast<int>(layers.size());
  if (parallax.size() < layers.size()) {
    eng::logWarning("StarBackground: ", layers.size(), " layers but ", parallax.size(), " parallax factors");
    scrollingLayers = static_cast<int>(parallax.size());
  }
  layerRects.clear();
  for (int i = 0; i < scrollingLayers; ++i) {
    StarLayer* layer = layers[i];
    layerRects.push_back(layer ? StarLayerRect{layer->uvPosition, layer->uvSize} : StarLayerRect{});
  }
}

float StarBackground::wrapToUnit(float v, float add) {
  float r = v + add;
  // One wrap is enough while v lies in 0 to 1 and add is at most 1 either way: 0.9 + 0.3 becomes
  // 0.2. A sum of exactly 1 stays 1.
  if (r > 1) r -= 1;
  if (r < 0) r += 1;
  return r;
}

void StarBackground::slide(eng::Vec2 v) {
  if (imageWidth <= 0) return;
  // The top speed cancels out: a movement of one image width slides a factor-1 layer one tile.
  eng::Vec2 step = v * (zoom / imageWidth);
  for (int i = 0; i < scrollingLayers; ++i) {
    StarLayerRect& rect = layerRects[i];
    rect.position.x = wrapToUnit(rect.position.x, step.x * parallax[i]);
    rect.position.y = wrapToUnit(rect.position.y, step.y * parallax[i]);
    if (layers[i]) {
      layers[i]->uvPosition = rect.position;
      layers[i]->uvSize = rect.size;
    }
  }
}

PLOMET_COMPONENT(StarBackground);
