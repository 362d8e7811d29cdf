// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic of the flight, kept apart from the controller so each rule can be checked with
// numbers: the rocket's free band and the scroll it hands on, coasting, the black hole's pull,
// the camera screen's zoom and the pan limit.

#include "engine/core/math.h"

namespace flight {

/// Half-width of the rocket's free band around the body centre, as a fraction of the half body.
inline constexpr float kRocketMoveX = 0.05f;
inline constexpr float kRocketMoveY = 0.05f;
/// Coasting keeps this share of the last movement each frame ...
inline constexpr float kCoastKeep = 0.95f;
/// ... until the movement per frame is no longer than this (body units).
inline constexpr float kCoastStop = 0.1f;
/// The black hole's pull at its strongest, as a share of the top speed.
inline constexpr float kBlackHolePull = 0.19f;
/// Distance in body-panel units within which a black hole pulls the rocket.
inline constexpr float kBlackHolePullRange = 1500.0f;
/// The camera screen's zoom range.
inline constexpr float kZoomMin = 1.0f;
inline constexpr float kZoomMax = 3.0f;

/// Where the rocket ends up and what is scrolled instead.
struct BandMove {
  eng::Vec2 rocketPos;
  eng::Vec2 scroll;
};

/// Moves the rocket by v inside its free band; what goes beyond the band is returned as scroll.
/// The horizontal excess is measured in half heights of the body, so sideways scrolling runs
/// faster than the steering by the body's height-to-width ratio (the game has always felt so).
BandMove rocketMove(eng::Vec2 rocketPos, eng::Vec2 v, eng::Vec2 bodyHalf);

/// One frame of coasting after the finger has lifted.
eng::Vec2 coast(eng::Vec2 m);

/// The black hole's effect on one frame of movement.
struct BlackHoleEffect {
  eng::Vec2 ownMove;  // the player's movement, damped
  eng::Vec2 pull;     // the hole's pull this frame
};

/// Strength 0–1 of a black hole's pull at distance d (none from `range` on).
float blackHoleStrength(float d, float range);
/// Damps the own movement the more, the nearer the hole and the more it points away from it,
/// and adds a pull towards the hole.
BlackHoleEffect blackHolePull(eng::Vec2 rocketPos, eng::Vec2 holePos, eng::Vec2 ownMove, float range,
                              float topSpeed, float dt);

/// Unsigned angle in degrees between a and b; 0 when either is (nearly) zero.
float unsignedAngle(eng::Vec2 a, eng::Vec2 b);

/// The zoom after holding a zoom button for dt at `rate` per second, kept in range.
float stepZoom(float zoom, bool held, float rate, float dt);

/// The camera panel's position kept where the background (side `spaceSize`, at camera scale
/// `scale`) still covers the body.
eng::Vec2 panLimit(eng::Vec2 camPos, float spaceSize, float scale, eng::Vec2 bodyHalf);

/// Heading in degrees the rocket turns to for steering vector u (nose up is 0).
float headingFor(eng::Vec2 u);

}  // namespace flight
