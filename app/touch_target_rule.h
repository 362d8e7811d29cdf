// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small fingers miss small buttons: every element a child presses must be at least this big.

#include <string>
#include <vector>

namespace eng {
class Node;
}

/// The smallest side, in canvas units, of anything a child presses.
constexpr float kMinimumTouchTarget = 120;

/// Every pressable element under `root` (a button or a touch relay that sends a handler) whose
/// rect, with the scales of its node and the nodes above it up to its canvas, is smaller than
/// kMinimumTouchTarget on a side: one line each, with its path and size.
std::vector<std::string> smallTouchTargets(const eng::Node& root);

/// The summary panel's category rows stand 68 units apart, so they cannot reach the size until
/// the panel is laid out again; the check lists them on every run instead of failing on them.
/// True for a line of smallTouchTargets about one of them.
bool isAcceptedSmallTarget(const std::string& line);
