// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of the fingers on a touch surface drives it. A child holding a tablet often rests a
// finger on the screen, so the latest finger down drives, taking over from one that only
// rests; a finger that has begun to move keeps the surface until it lifts, and fingers that
// come down meanwhile are ignored. A finger that no longer drives is ignored until it lifts.

#include <optional>

class DrivingFinger {
 public:
  /// A finger went down: true when it now drives.
  bool press(int finger);
  /// A finger dragged: true when it drives (and from now on cannot be taken over).
  bool move(int finger);
  /// A finger lifted: true when it was the one driving; then no finger drives.
  bool release(int finger);
  /// Forgets every finger.
  void reset();

 private:
  std::optional<int> finger_;
  bool moving_ = false;
};
