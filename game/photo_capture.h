// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic and the queries behind a photograph: which screen pixels lie inside the
// camera's viewfinder, which box of the world it sees, and which space objects stand in that
// box, nearest first and each object once. The game scene's controller calls these when the
// Shutter is pressed.
//
// The viewfinder is centred horizontally on the body panel and hangs from its top, and the body
// panel's top is the canvas top; both computations rely on that layout.

#include <vector>

#include "catalog/photo_subject.h"
#include "engine/core/math.h"
#include "engine/image/picture.h"
#include "frame/screen_info.h"

namespace eng {
class Collider;
class Node;
class Renderer;
}  // namespace eng
struct ScreenInfo;

namespace photo {

/// Where the viewfinder is, read off the scene.
struct ViewfinderLayout {
  /// The viewfinder's rect, border included, in body-panel units.
  eng::Vec2 frameSize;
  /// Its anchored y below the body panel's top (negative: further down).
  float frameY = 0;
  /// The body panel's x and y scale.
  eng::Vec2 bodyScale{1, 1};
  /// The border's width and height, both sides together, canvas units.
  int borderX = 0;
  int borderY = 0;
};

/// The layout of the viewfinder node `viewfinder` on the body panel `body`.
ViewfinderLayout readLayout(const eng::Node& viewfinder, const eng::Node& body, int borderX, int borderY);

/// A rectangle of the drawn frame in renderer pixels: origin top left, y down.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

/// The screen pixels inside the viewfinder on a screen of scrW × scrH pixels showing a canvas of
/// cnvW × cnvH, clipped to the screen. Its size is the picture's size; empty when the viewfinder
/// is no larger than its border or lies off the screen.
PixelRect captureRect(const ViewfinderLayout& layout, float cnvW, float cnvH, int scrW, int scrH);

/// The drawn pixels of `rect`; call it after the frame has been drawn and before it is presented.
/// An empty picture for an empty rect.
eng::Picture capturePicture(eng::Renderer& renderer, const PixelRect& rect);

/// An axis-aligned box of the world.
struct WorldBox {
  eng::Vec2 min;
  eng::Vec2 max;
  eng::Vec2 center() const { return (min + max) * 0.5f; }
  eng::Vec2 size() const { return max - min; }
};

/// The world box the viewfinder's inside sees, from the screen record's visible world size
/// (the camera looking at the world's origin).
WorldBox shotWorldBox(const ViewfinderLayout& layout, const ScreenInfo& scrInfo);

/// −1, 0 or 1 as a's length is below, equal to or above b's.
int compareByLength(const PhotoSubject& a, const PhotoSubject& b);

/// The subjects of the colliders: colliders of no space object are skipped, each subject named
/// from the catalog and as far away as its collider's node is from its parent's origin; then
/// nearest first, and an object (number and variant) listed once, at its nearest collider.
std::vector<PhotoSubject> subjectsOf(const std::vector<eng::Collider*>& colliders);

/// Fills `subjects` with the subjects of every collider overlapping `box`.
void subjectsInBox(const WorldBox& box, std::vector<PhotoSubject>& subjects);

}  // namespace photo
