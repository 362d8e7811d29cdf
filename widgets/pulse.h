// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A steady pulse of its element's size: grows to `peakScale` times and back every `seconds`.

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

class Pulse : public eng::Component {
 public:
  float seconds = 1;
  float peakScale = 1;

  // runtime
  eng::Vec2 baseSize;
  eng::Vec2 size;
  float phase = 0;  // phase of the pulse, 0..π

  static void describe(eng::Schema<Pulse>& s);
  void start() override;
  void update() override;
};
