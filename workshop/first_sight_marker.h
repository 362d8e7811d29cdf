// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A marker on the launch background: the first time it comes into view it tells `listener`
// ("dispOn") and removes itself.

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

class FirstSightMarker : public eng::Component {
 public:
  static constexpr const char* kMessage = "dispOn";

  eng::Node* listener = nullptr;

  static void describe(eng::Schema<FirstSightMarker>& s) { s.field("listener", &FirstSightMarker::listener); }
  void update() override;
};
