// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A button that acts the moment the finger touches it: down calls `downMethod`.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/ui/handler_source.h"

class TouchDownButton : public eng::Component, public eng::HandlerSource {
 public:
  eng::Node* target = nullptr;
  std::string downMethod;
  std::string args;

  static void describe(eng::Schema<TouchDownButton>& s);
  unsigned pointerHandlers() const override { return eng::kHandlesDown; }
  void onPointerDown(eng::PointerEvent& event) override;

  std::vector<std::string_view> handlerNames() const override { return {downMethod}; }
  std::string_view handlerArgument() const override { return args; }
};
