// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sends a named message (with an optional text argument) to a target node when its node is
// clicked: the plain wiring of a button in a scene file.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/ui/handler_source.h"

namespace eng {

class ClickMessage : public Component, public HandlerSource {
 public:
  Node* target = nullptr;  // null: the node itself
  std::string handler;
  std::string argument;
  bool sendArgument = false;

  static void describe(Schema<ClickMessage>& s);
  unsigned pointerHandlers() const override { return kHandlesClick; }
  void onPointerClick(PointerEvent& event) override;

  std::vector<std::string_view> handlerNames() const override { return {handler}; }
  std::string_view handlerArgument() const override { return argument; }
};

}  // namespace eng
