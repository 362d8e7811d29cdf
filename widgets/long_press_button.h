// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A button that also knows a long press: down calls `pushMethod` like SwellButton, and
// holding it for `longPressSeconds` seconds calls `endMethod` and puts it back at rest.

#include "widgets/swell_button.h"

class LongPressButton : public SwellButton {
 public:
  float longPressSeconds = 0;

  // runtime: held time, kept across short presses until a long press is reached
  float heldSeconds = 0;

  static void describe(eng::Schema<LongPressButton>& s);
  void awake() override;
  void update() override;

 protected:
  void finishRelease() override;
};
