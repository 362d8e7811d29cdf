// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The physics part of a frame: place every collider from its node, step the world, and tell
// the trigger listeners on both nodes of each contact that began.

namespace eng {

class Runtime;

/// Runs once a frame before the update pass; does nothing without a physics world.
void stepPhysics(Runtime& runtime, float deltaTime);

}  // namespace eng
