// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's usual button: down calls `pushMethod` and the button swells; after release it
// shrinks back and, once at rest, calls `endMethod`. A finger that slides off the button before
// it lifts takes the press back: the button shrinks and calls no `endMethod`. Touches during
// either animation are ignored; with `onceOnly` the button works once.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/ui/handler_source.h"

class SwellButton : public eng::Component, public eng::HandlerSource {
 public:
  static constexpr float kDefaultPressedScale = 1.15f;
  static constexpr float kDefaultEffectSeconds = 0.15f;
  /// The swell follows a quarter of a sine wave: phase 0 is at rest, π/2 fully swollen.
  static constexpr float kFullSwellPhase = 1.5707964f;

  /// Values of `status`.
  static constexpr int kIdle = 0;
  static constexpr int kPressed = 1;   // swelling or held
  static constexpr int kReleased = 2;  // shrinking

  eng::Node* target = nullptr;
  std::string pushMethod;
  std::string endMethod;
  std::string args;
  float pushSize = 0;
  float pushEffectTime = 0;
  bool onceOnly = false;

  // runtime
  eng::Vec3 restScale{1, 1, 1};
  eng::Vec3 pressedScale{1, 1, 1};
  float phase = 0;
  float effectSeconds = kDefaultEffectSeconds;
  int status = kIdle;
  bool used = false;
  /// The finger lifted off the button: this release ends in nothing.
  bool cancelled = false;

  static void describe(eng::Schema<SwellButton>& s);
  void awake() override;
  void onDisable() override;
  void update() override;
  unsigned pointerHandlers() const override { return eng::kHandlesDown | eng::kHandlesUp; }
  void onPointerDown(eng::PointerEvent& event) override;
  void onPointerUp(eng::PointerEvent& event) override;

  std::vector<std::string_view> handlerNames() const override { return {pushMethod, endMethod}; }
  std::string_view handlerArgument() const override { return args; }

 protected:
  template <typename T>
  static void describeFields(eng::Schema<T>& s);
  /// The button is back at rest after a release.
  virtual void finishRelease();
  void swell(float deltaTime);
  void shrink(float deltaTime);
  void applyScale();
  /// Whether `hit`, what lies under the finger, is this button or a part of it.
  bool isOver(const eng::Node* hit) const;
};

template <typename T>
void SwellButton::describeFields(eng::Schema<T>& s) {
  s.field("target", &SwellButton::target)
      .field("pushMethod", &SwellButton::pushMethod)
      .field("endMethod", &SwellButton::endMethod)
      .field("args", &SwellButton::args)
      .field("pushSize", &SwellButton::pushSize)
      .field("pushEffectTime", &SwellButton::pushEffectTime)
      .field("onceOnly", &SwellButton::onceOnly);
}
