// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text that keeps pulsing: once Move is called its scale follows `curve` over 0..1, one
// turn every `turnSeconds`.

#include "engine/anim/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

class PulsingText : public eng::Component {
 public:
  eng::Node* textRect = nullptr;
  float turnSeconds = 1;
  eng::Curve curve = eng::Curve::constant(1);

  // runtime
  bool pulsing = false;
  float phase = 0;

  static void describe(eng::Schema<PulsingText>& s);
  void update() override;

  void Init();
  void Move();
  void Active();
  void unActive();

 private:
  /// The pulsing text's element (its own when none is set).
  eng::Node* element() const;
  void applyScale();
};
