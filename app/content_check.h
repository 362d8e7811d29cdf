// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads every scene, template, sprite and clip the game ships and reports each problem; the
// game must not start half-built, so CI fails on any.

namespace eng {
class Engine;
}

/// True when everything loaded without a warning or error.
bool checkContent(eng::Engine& engine);
