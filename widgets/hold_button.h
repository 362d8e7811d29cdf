// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hold button: down calls `pushOnMethod` and shows the pressed size, up calls
// `pushOffMethod` and restores the rest size.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/ui/handler_source.h"

class HoldButton : public eng::Component, public eng::HandlerSource {
 public:
  eng::Node* target = nullptr;
  std::string pushOnMethod;
  std::string pushOffMethod;
  std::string args;
  float pushSize = 0;

  // runtime
  eng::Vec3 restScale{1, 1, 1};
  eng::Vec3 pressedScale{1, 1, 1};

  static void describe(eng::Schema<HoldButton>& s);
  void awake() override;
  unsigned pointerHandlers() const override { return eng::kHandlesDown | eng::kHandlesUp; }
  void onPointerDown(eng::PointerEvent& event) override;
  void onPointerUp(eng::PointerEvent& event) override;

  std::vector<std::string_view> handlerNames() const override { return {pushOnMethod, pushOffMethod}; }
  std::string_view handlerArgument() const override { return args; }
};
