// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a node sits in the 2D world, as physics wants it: position, turn about z, lossy scale.

#include "engine/core/math.h"

namespace eng {

class Node;

struct NodePlacement {
  Vec2 position;
  float rotationRadians = 0;
  Vec2 scale{1, 1};
};

/// The node's world placement through all its parents.
NodePlacement placementOf(const Node& node);

}  // namespace eng
