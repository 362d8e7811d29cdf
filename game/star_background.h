// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layered star background of the game scene: endlessly repeating star layers that slide
// against the rocket's movement, each at its own rate so the far stars creep and the near ones pass.

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "game/star_layer.h"

/// A texture rectangle in texture units: offset and size.
struct StarLayerRect {
  eng::Vec2 position{0, 0};
  eng::Vec2 size{1, 1};
};

class StarBackground : public eng::Component {
 public:
  /// Background layers, each an endlessly repeating pattern of stars.
  std::vector<StarLayer*> layers;
  /// Parallax factor of each layer.
  std::vector<float> parallax;
  /// Side length of the background image, body units; also the flight's pan limit.
  float imageWidth = 1;
  /// The flight's top speed.
  float maxSpeed = 1;
  /// Number of layers that scroll (those with a parallax factor), and their texture rectangles.
  int scrollingLayers = 0;
  std::vector<StarLayerRect> layerRects;
  /// Factor on the scrolling.
  float zoom = 1;

  static void describe(eng::Schema<StarBackground>& s) {
    s.field("layers", &StarBackground::layers)
        .field("parallax", &StarBackground::parallax)
        .field("imageWidth", &StarBackground::imageWidth);
  }

  /// Takes the flight's top speed and the layers' current texture rectangles.
  void Init(float topSpeed);
  /// Slides every layer by the rocket's movement v (body units) times its parallax factor.
  void slide(eng::Vec2 v);
  void setZoom(float factor) { zoom = factor; }
  /// v + add, brought back into [0, 1] by one wrap either way.
  static float wrapToUnit(float v, float add);
};
