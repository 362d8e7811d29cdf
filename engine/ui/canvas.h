// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The root of a UI tree, designed for 750 x 1334 portrait and scaled to the screen by matching
// height: its height is 1334 units and its width 1334 x the screen's aspect. It sits in front
// of the camera, so every UI node also has a world placement.

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace eng {

class Canvas : public Component {
 public:
  static constexpr float kDesignWidth = 750;
  static constexpr float kDesignHeight = 1334;

  /// Canvases draw in this order (higher in front), then in scene order.
  int sortOrder = 0;

  static void describe(Schema<Canvas>& s);

  /// Size of the canvas in canvas units for a screen of that shape.
  static Vec2 sizeFor(int screenWidth, int screenHeight);
  /// Places and sizes the canvas node for this mapping (done by the engine every frame).
  void fit(const ScreenMapping& mapping);

  /// Conversions between the canvas's own units (origin at its centre) and screen pixels.
  static Vec2 screenToCanvas(const ScreenMapping& m, Vec2 screen);
  static Vec2 canvasToScreen(const ScreenMapping& m, Vec2 canvasPoint);
};

}  // namespace eng
