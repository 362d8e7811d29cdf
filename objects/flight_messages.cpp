// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/flight_messages.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/messages.h"
#include "engine/scene/scene_manager.h"

namespace {

// Looks the flight controller's node up by name on each call, so no pointer is kept between
// messages, and each function passes its event on under a fixed message name.
eng::Node* flightNode() { return eng::runtime().scenes.find(kFlightNodeName); }

}  // namespace

void flightHitSun() { eng::sendMessage(flightNode(), "hitSun"); }

void flightGravity(eng::Vec2 pos) { eng::sendMessage(flightNode(), "gravity", pos); }

void flightBlackHoleIn(eng::Vec2 pos) { eng::sendMessage(flightNode(), "blackHoleIn", pos); }
