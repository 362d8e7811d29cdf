// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A button that acts the moment the finger touches it: down calls `pushButtonDownMethod`.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/ui/handler_source.h"

class TouchDownButton : public eng::Component, public eng::HandlerSource {
 public:
  eng::Node* go = nullptr;
  std::string pushButtonDownMethod;
  std::string args;

  static void describe(eng::Schema<TouchDownButton>& s);
  unsigned pointerHandlers() const override { return eng::kHandlesDown; }
  void onPointerDown(eng::PointerEvent& event) override;

  std::vector<std::string_view> handlerNames() const override { return {pushButtonDownMethod}; }
  std::string_view handlerArgument() const override { return args; }
};
