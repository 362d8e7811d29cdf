// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state numbers of the planets with one reaction of their own: a touch asks for it, the
// next frame starts it with its sound, and it runs until it is done.

#include <cstdint>

#include "objects/space_object.h"

namespace SingleReaction {
constexpr std::int32_t kIdle = 0;
constexpr std::int32_t kRequested = 100;
constexpr std::int32_t kRunning = 101;

/// One frame of a reaction that runs for `duration` seconds: a requested one starts with its
/// sound (the object's first), a running one moves its `progress` on towards 1 (at once for a
/// duration of 0 or less). True when the caller should show the progress this frame.
bool advance(SpaceObject& object, std::int32_t& state, float& progress, float duration);
}  // namespace SingleReaction
