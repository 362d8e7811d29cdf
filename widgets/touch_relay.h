// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Relays a touch on its element to a scene controller: down, drag and up call "MDown",
// "MDrag" and "MOver" on `target` with the finger's screen position. Of several fingers only
// the one driving is relayed, so a finger resting on the screen never spoils a swipe. With
// `useOwnMethods`, each non-empty `own…Method` name replaces the default of its event.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/ui/handler_source.h"
#include "widgets/driving_finger.h"

class TouchRelay : public eng::Component, public eng::HandlerSource {
 public:
  static constexpr const char* kDefaultDown = "MDown";
  static constexpr const char* kDefaultDrag = "MDrag";
  static constexpr const char* kDefaultUp = "MOver";

  eng::Node* target = nullptr;
  bool useOwnMethods = false;
  std::string ownDownMethod;
  std::string ownDragMethod;
  std::string ownUpMethod;

  static void describe(eng::Schema<TouchRelay>& s);
  unsigned pointerHandlers() const override {
    return eng::kHandlesDown | eng::kHandlesUp | eng::kHandlesDrag;
  }
  void onPointerDown(eng::PointerEvent& event) override;
  void onDrag(eng::PointerEvent& event) override;
  void onPointerUp(eng::PointerEvent& event) override;
  /// A hidden surface hears no lift: its fingers are forgotten.
  void onDisable() override { driving_.reset(); }

  /// The handler name in use for each event.
  std::string_view downMethod() const { return chosen(ownDownMethod, kDefaultDown); }
  std::string_view dragMethod() const { return chosen(ownDragMethod, kDefaultDrag); }
  std::string_view upMethod() const { return chosen(ownUpMethod, kDefaultUp); }

  std::vector<std::string_view> handlerNames() const override {
    return {downMethod(), dragMethod(), upMethod()};
  }

 private:
  std::string_view chosen(const std::string& replacement, const char* fallback) const {
    return useOwnMethods && !replacement.empty() ? std::string_view(replacement) : fallback;
  }
  void relay(std::string_view method, const eng::PointerEvent& event);
  DrivingFinger driving_;
};
