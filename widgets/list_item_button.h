// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A button for list items: a click calls `pushMethod` and plays one pulse (swell and return),
// after which `endMethod` is called. A click during a pulse restarts it, unless
// `ignoreClicksWhilePulsing`.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/ui/handler_source.h"

class ListItemButton : public eng::Component, public eng::HandlerSource {
 public:
  static constexpr float kDefaultEffectSeconds = 0.1f;
  static constexpr float kPulseEndPhase = 3.1415927f;  // one pulse is half a sine wave

  eng::Node* target = nullptr;
  std::string pushMethod;
  std::string endMethod;
  std::string args;
  float pushSize = 0;
  float pushEffectTime = 0;
  bool ignoreClicksWhilePulsing = false;

  // runtime
  eng::Vec3 restScale{1, 1, 1};
  eng::Vec3 pressedScale{1, 1, 1};
  float phase = 0;
  float effectSeconds = kDefaultEffectSeconds;
  bool pulsing = false;

  static void describe(eng::Schema<ListItemButton>& s);
  void awake() override;
  void update() override;
  unsigned pointerHandlers() const override { return eng::kHandlesClick; }
  void onPointerClick(eng::PointerEvent& event) override;

  std::vector<std::string_view> handlerNames() const override { return {pushMethod, endMethod}; }
  std::string_view handlerArgument() const override { return args; }
};
