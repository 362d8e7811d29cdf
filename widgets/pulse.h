// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A steady pulse of its element's size: grows to `upSize` times and back every `sec` seconds.

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

class Pulse : public eng::Component {
 public:
  float sec = 1;
  float upSize = 1;

  // runtime
  eng::Node* recT = nullptr;
  eng::Vec2 szBase;
  eng::Vec2 sz;
  float deg = 0;  // phase of the pulse, 0..π

  static void describe(eng::Schema<Pulse>& s);
  void start() override;
  void update() override;
};
