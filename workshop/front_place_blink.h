// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Blinks the highlight of the carousel's front place while it turns: the phases alternate
// hidden, shown, hidden, … and the highlight always ends shown.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

class FrontPlaceBlink : public eng::Component {
 public:
  eng::Node* highlight = nullptr;
  /// Seconds of each phase, the first one hidden.
  std::vector<float> phaseTimes;
  /// Seconds into the current phase, and its index.
  float phaseTime = 0;
  int phase = 0;
  bool blinking = false;

  static void describe(eng::Schema<FrontPlaceBlink>& s) {
    s.field("highlight", &FrontPlaceBlink::highlight).field("phaseTimes", &FrontPlaceBlink::phaseTimes);
  }
  /// Starts the blink over from its first (hidden) phase.
  void blink();
  void update() override;

 private:
  void show(bool on);
};
