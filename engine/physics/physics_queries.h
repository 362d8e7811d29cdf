// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asking the physics world what lies somewhere, for game code: pokes, photographs, landings.
// Every collider is placed from its node first, so the answer matches the scene as it is now.

#include <vector>

#include "engine/core/math.h"

namespace eng {

class Collider;

/// Colliders containing the world point (edges included), triggers too, oldest first.
std::vector<Collider*> overlapPoint(Vec2 world);

/// Colliders overlapping the box of full `size` centred at `center`, turned by `degrees`
/// counter-clockwise, oldest first.
std::vector<Collider*> overlapBox(Vec2 center, Vec2 size, float degrees);

}  // namespace eng
