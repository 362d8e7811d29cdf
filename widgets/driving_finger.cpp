// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/driving_finger.h"

bool DrivingFinger::press(int finger) {
  // While finger 1 only rests, press(2) takes over and a later move(1) returns false; once finger
  // 1 has moved, press(2) is refused.
  if (finger_ && moving_ && *finger_ != finger) return false;
  finger_ = finger;
  moving_ = false;
  return true;
}

bool DrivingFinger::move(int finger) {
  // With no driver the empty optional equals no id, so this returns false then too.
  if (finger_ != finger) return false;
  moving_ = true;
  return true;
}

bool DrivingFinger::release(int finger) {
  if (finger_ != finger) return false;
  reset();
  return true;
}

void DrivingFinger::reset() {
  finger_.reset();
  moving_ = false;
}
