// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The orthographic camera, and the conversions between screen pixels (origin bottom left, as
// input reports them), world units and canvas units.

#include "engine/core/transform3d.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace eng {

class Camera : public Component {
 public:
  /// Half the visible height in world units.
  float orthoSize = 5;
  Color background{0.043f, 0.063f, 0.2f, 1};

  static void describe(Schema<Camera>& s);
};

/// Where the camera looks and how large the screen is: everything needed to convert.
struct ScreenMapping {
  int screenWidth = 750, screenHeight = 1334;
  Vec2 cameraPosition;
  float orthoSize = 5;

  static ScreenMapping of(const Camera* camera, int screenWidth, int screenHeight);

  float aspect() const { return static_cast<float>(screenWidth) / static_cast<float>(screenHeight); }
  /// Screen pixels per world unit.
  float pixelsPerWorldUnit() const { return screenHeight / (2 * orthoSize); }
  Vec2 screenToWorld(Vec2 screen) const;
  Vec2 worldToScreen(Vec2 world) const;
  /// World placement → renderer pixels (origin top left, y down), dropping z (orthographic).
  Mat4 worldToRenderer() const;
  /// Renderer pixels (top left) ↔ screen pixels (bottom left).
  Vec2 rendererToScreen(Vec2 p) const { return {p.x, screenHeight - p.y}; }
  Vec2 screenToRenderer(Vec2 p) const { return {p.x, screenHeight - p.y}; }
};

}  // namespace eng
