// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/node_placement.h"

#include "engine/scene/node.h"

namespace eng {

// Flattens a node's world transform to 2D: x and y of translation and scale, and the z turn
// converted to radians.
NodePlacement placementOf(const Node& node) {
  NodePlacement p;
  p.position = node.worldMatrix().translation().xy();
  p.rotationRadians = node.worldRotation().toEulerDegrees().z * kDegToRad;
  p.scale = node.lossyScale().xy();
  return p;
}

}  // namespace eng
