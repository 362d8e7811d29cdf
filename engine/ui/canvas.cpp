// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/canvas.h"

#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

namespace eng {

// Keeps a canvas node filling the camera's view. fit centres it on the camera and scales its fixed
// height to the view's, and the two conversions apply one units-per-pixel ratio in opposite
// directions, so they undo each other.
void Canvas::describe(Schema<Canvas>& s) { s.field("sortOrder", &Canvas::sortOrder); }
PLOMET_COMPONENT(Canvas);

Vec2 Canvas::sizeFor(int w, int h) {
  float aspect = h > 0 ? static_cast<float>(w) / static_cast<float>(h) : kDesignWidth / kDesignHeight;
  return {kDesignHeight * aspect, kDesignHeight};
}

void Canvas::fit(const ScreenMapping& m) {
  Node* n = node();
  n->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  n->setPivot({0.5f, 0.5f});
  n->setSizeDelta(sizeFor(m.screenWidth, m.screenHeight));
  n->setLocalRotation({});
  // The canvas becomes 2 x orthoSize high in the world: an orthoSize of 5 gives 10 / 1334, about
  // 0.0075 per unit.
  float s = 2 * m.orthoSize / kDesignHeight;
  n->setLocalScale({s, s, s});
  n->setLocalPosition({m.cameraPosition.x, m.cameraPosition.y, 0});
}

Vec2 Canvas::screenToCanvas(const ScreenMapping& m, Vec2 screen) {
  // On a screen 667 pixels high a pixel is 2 units, so a point 50 pixels right of the centre
  // becomes x = 100.
  float unitsPerPixel = kDesignHeight / static_cast<float>(m.screenHeight);
  return (screen - Vec2{m.screenWidth / 2.0f, m.screenHeight / 2.0f}) * unitsPerPixel;
}

Vec2 Canvas::canvasToScreen(const ScreenMapping& m, Vec2 p) {
  float pixelsPerUnit = static_cast<float>(m.screenHeight) / kDesignHeight;
  return p * pixelsPerUnit + Vec2{m.screenWidth / 2.0f, m.screenHeight / 2.0f};
}

}  // namespace eng
