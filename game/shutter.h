// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The camera's Shutter: a square centred on the screen that runs from the canvas diagonal down
// to nothing (closing), stays closed a moment, and grows back (opening). The game's photo
// routine drives it one step per frame through stepClosing, stepClosed and stepOpening; its image
// and mask, and the blades that close in around the square, are switched on only while a shot is
// being taken.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/field_reader.h"

namespace eng {
class Image;
class Mask;
class Node;
}  // namespace eng

class Shutter : public eng::Component {
 public:
  // --- set up with the scene ---
  /// Seconds to close, to stay closed and to open again; 0 (or less) means at once.
  float shutterTimeIn = 0;
  float shutterTimeWait = 0;
  float shutterTimeOut = 0;
  /// Dark blades hanging outside the square's edges: as the square shrinks they meet and the
  /// screen goes dark, as it grows they draw back.
  std::vector<eng::Node*> blades;

  // --- taken by Init ---
  /// The square's rect (the Shutter's own node), its image and its mask.
  eng::Node* square = nullptr;
  eng::Image* image = nullptr;
  eng::Mask* mask = nullptr;
  /// Side of the open square: the canvas diagonal, so it covers every corner.
  float openSize = 0;

  // --- one shot ---
  /// Closing and opening speeds, units per second.
  float closeSpeed = 0;
  float openSpeed = 0;
  /// Seconds spent closed so far.
  float closedTime = 0;
  /// Current side of the square.
  float size = 0;

  static void describe(eng::Schema<Shutter>& s) {
    s.field("shutterTimeIn", &Shutter::shutterTimeIn)
        .field("shutterTimeWait", &Shutter::shutterTimeWait)
        .field("shutterTimeOut", &Shutter::shutterTimeOut)
        .field("blades", &Shutter::blades);
  }

  /// Takes its own rect, image and mask, hides them, and sizes the square for a canvas of
  /// `width` × `height`.
  void Init(float width, float height);
  /// Shows the Shutter fully open and works out the speeds for this shot.
  void shutterStart();
  /// One frame of closing; true while it is still closing.
  bool stepClosing();
  /// One frame of staying closed; true while the wait is not over.
  bool stepClosed();
  /// One frame of opening; true while it is still opening.
  bool stepOpening();
  /// Hides the Shutter again.
  void shutterEnd();

 private:
  /// Speed that covers openSize in `seconds`; infinite for a non-positive time.
  float speedFor(float seconds) const;
  void showSquare(bool shown);
  void applySize();
};
