// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A button that answers a touch with one vertical squash or stretch: down calls `pushMethod`
// and the height goes to `pushSize` times its rest height and back.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/ui/handler_source.h"

class SquashButton : public eng::Component, public eng::HandlerSource {
 public:
  static constexpr float kDefaultEffectSeconds = 0.1f;
  static constexpr float kMovementEndPhase = 3.1415927f;  // one movement is half a sine wave

  eng::Node* target = nullptr;
  std::string pushMethod;
  std::string args;
  float pushSize = 0;
  float pushEffectTime = 0;

  // runtime
  eng::Vec3 restScale{1, 1, 1};
  eng::Vec3 squashedScale{1, 1, 1};
  float phase = 0;
  float effectSeconds = kDefaultEffectSeconds;
  bool moving = false;

  static void describe(eng::Schema<SquashButton>& s);
  void awake() override;
  void update() override;
  unsigned pointerHandlers() const override { return eng::kHandlesDown; }
  void onPointerDown(eng::PointerEvent& event) override;

  std::vector<std::string_view> handlerNames() const override { return {pushMethod}; }
  std::string_view handlerArgument() const override { return args; }
};
