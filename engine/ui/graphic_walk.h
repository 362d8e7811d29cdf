// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Visits the drawable tree in draw order — world nodes first, then canvases by sort order, each
// depth first in sibling order — with each node's placement in renderer pixels and the masks
// it lies under. Drawing and pointer hit tests share it, so what is hit is what is seen.

#include <functional>
#include <vector>

#include "engine/core/transform3d.h"
#include "engine/render/camera.h"

namespace eng {

class Node;
class Graphic;
class SceneManager;

struct GraphicVisitor {
  std::function<void(Node*, const Mat4& toRenderer)> node;  // every active node, may be empty
  std::function<void(Graphic*, const Mat4& toRenderer, bool onCanvas)> graphic;
  std::function<void(const std::vector<Vec2>& polygon)> pushMask;
  std::function<void()> popMask;
  /// Also visit the graphic of a mask that is not shown: it is not drawn, but a finger on it
  /// is on the masked area (a drag between a list's items still scrolls the list).
  bool hiddenMaskGraphics = false;
};

/// Fits every canvas to the mapping, then walks.
void walkGraphics(const SceneManager& scenes, const ScreenMapping& mapping, const GraphicVisitor& v);

/// The mapping of the active scene's first camera (or the default) for a screen size.
ScreenMapping currentMapping(const SceneManager& scenes, int screenWidth, int screenHeight);

/// The rect of a node in renderer pixels, as a polygon.
std::vector<Vec2> rectPolygon(const Node* node, const Mat4& toRenderer);

}  // namespace eng
