// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calls that the sun and the black hole make into the flight controller. They travel as
// named messages to the game scene's node of that controller, so a sky body works (and stays
// silent) in any scene that has none.

#include <string_view>

#include "engine/core/math.h"

/// Name of the node that carries the flight controller in the game scene.
inline constexpr std::string_view kFlightNodeName = "gameCtrl";

/// The rocket ran into the sun: it starts burning.
void flightHitSun();
/// A black hole is at `pos` (object-layer units) in this frame and pulls the rocket.
void flightGravity(eng::Vec2 pos);
/// The rocket touched the black hole at `pos`: the capture sequence begins.
void flightBlackHoleIn(eng::Vec2 pos);
