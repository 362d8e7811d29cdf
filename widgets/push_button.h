// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain button: a click (down and up on the same element) calls `pushMethod`.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/ui/handler_source.h"

class PushButton : public eng::Component, public eng::HandlerSource {
 public:
  eng::Node* target = nullptr;
  std::string pushMethod;
  std::string args;

  static void describe(eng::Schema<PushButton>& s);
  unsigned pointerHandlers() const override { return eng::kHandlesClick; }
  void onPointerClick(eng::PointerEvent& event) override;

  std::vector<std::string_view> handlerNames() const override { return {pushMethod}; }
  std::string_view handlerArgument() const override { return args; }
};
