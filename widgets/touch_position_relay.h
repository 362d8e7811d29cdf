// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Relays a touch on its element with the event's own position: down, drag and up call
// `downMethod`, `dragMethod` and `upMethod` on `target`.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/ui/handler_source.h"

class TouchPositionRelay : public eng::Component, public eng::HandlerSource {
 public:
  eng::Node* target = nullptr;
  std::string downMethod;
  std::string dragMethod;
  std::string upMethod;

  static void describe(eng::Schema<TouchPositionRelay>& s);
  unsigned pointerHandlers() const override {
    return eng::kHandlesDown | eng::kHandlesUp | eng::kHandlesDrag;
  }
  void onPointerDown(eng::PointerEvent& event) override;
  void onDrag(eng::PointerEvent& event) override;
  void onPointerUp(eng::PointerEvent& event) override;

  std::vector<std::string_view> handlerNames() const override {
    return {downMethod, dragMethod, upMethod};
  }

 protected:
  template <typename T>
  static void describeFields(eng::Schema<T>& s);
  /// The position sent for an event: here its screen pixels.
  virtual eng::Vec2 positionOf(const eng::PointerEvent& event);

 private:
  void relay(std::string_view method, const eng::PointerEvent& event);
};

template <typename T>
void TouchPositionRelay::describeFields(eng::Schema<T>& s) {
  s.field("target", &TouchPositionRelay::target)
      .field("downMethod", &TouchPositionRelay::downMethod)
      .field("dragMethod", &TouchPositionRelay::dragMethod)
      .field("upMethod", &TouchPositionRelay::upMethod);
}
