// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every window shape a family's screen may give (tall phones to wide monitors) must show every
// button a child presses and draw every picture in its own proportions.

#include <string>
#include <vector>

namespace eng {
class SceneManager;
}

/// How far (in proportion) a picture's width and height scales may differ before it shows
/// stretched: well below what the eye sees, above the rounding of the layout.
constexpr float kMaximumStretch = 0.02f;

/// What the scene drawn on a screen of `width` × `height` pixels does wrong, one line each with
/// the node's path:
/// - a pressable element (a button or a touch relay) that is not wholly inside the screen
///   ("reaches out of" it, or "is off" it altogether).
///   Elements under a mask (a scrolled list's items) are the mask's to show, and an element
///   that covers the whole screen (a backdrop that catches a tap beside a window) is no button;
/// - an image or raw image whose sprite (named in brackets) is scaled differently across than
///   down, beyond kMaximumStretch (preserveAspect images fit their art and are never stretched).
std::vector<std::string> windowShapeFaults(const eng::SceneManager& scenes, int width, int height);

/// What the rule finds but is meant so: bands of horizontal stripes that span a window of any
/// width (they look the same stretched), the camera screen's shade over the whole view, a rocket
/// flame's flicker, and the research summary parked below the screen while it is closed. True
/// for such a line of windowShapeFaults.
bool isAcceptedShapeFault(const std::string& line);
