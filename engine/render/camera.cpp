// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/camera.h"

#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

namespace eng {

// Registers the camera's fields and converts points between the screen, the world and the
// renderer. ScreenMapping::of() takes a snapshot, so a new one is needed after the camera moves or
// the screen changes size.
void Camera::describe(Schema<Camera>& s) {
  s.field("orthoSize", &Camera::orthoSize).field("background", &Camera::background);
}
PLOMET_COMPONENT(Camera);

ScreenMapping ScreenMapping::of(const Camera* camera, int w, int h) {
  ScreenMapping m;
  // At least 1, so that aspect() never divides by zero.
  m.screenWidth = w > 0 ? w : 1;
  m.screenHeight = h > 0 ? h : 1;
  if (camera) {
    m.cameraPosition = camera->node()->worldPosition().xy();
    // Zero or less keeps the default 5, since the scale divides by it.
    if (camera->orthoSize > 0) m.orthoSize = camera->orthoSize;
  }
  return m;
}

Vec2 ScreenMapping::screenToWorld(Vec2 s) const {
  Vec2 centre{screenWidth / 2.0f, screenHeight / 2.0f};
  return cameraPosition + (s - centre) / pixelsPerWorldUnit();
}

Vec2 ScreenMapping::worldToScreen(Vec2 w) const {
  Vec2 centre{screenWidth / 2.0f, screenHeight / 2.0f};
  return centre + (w - cameraPosition) * pixelsPerWorldUnit();
}

Mat4 ScreenMapping::worldToRenderer() const {
  float k = pixelsPerWorldUnit();
  Mat4 m;
  m.m[0][0] = k; m.m[0][1] = 0; m.m[0][2] = 0; m.m[0][3] = screenWidth / 2.0f - cameraPosition.x * k;
  // The minus turns y over: with the default size and the camera at the origin, y = 5 gives 667 -
  // 5 * 133.4 = 0, the top row.
  m.m[1][0] = 0; m.m[1][1] = -k; m.m[1][2] = 0; m.m[1][3] = screenHeight / 2.0f + cameraPosition.y * k;
  m.m[2][0] = 0; m.m[2][1] = 0; m.m[2][2] = 1; m.m[2][3] = 0;
  return m;
}

}  // namespace eng
