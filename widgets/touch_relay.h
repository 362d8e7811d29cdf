// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Relays a touch on its element to a scene controller: down, drag and up call "MDown",
// "MDrag" and "MOver" on `call_PushBtn` with the pointer's screen position. With
// `useOrgMethod`, each non-empty `orgMethod_*` name replaces the default of its event.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/ui/handler_source.h"

class TouchRelay : public eng::Component, public eng::HandlerSource {
 public:
  static constexpr const char* kDefaultDown = "MDown";
  static constexpr const char* kDefaultDrag = "MDrag";
  static constexpr const char* kDefaultOver = "MOver";

  eng::Node* call_PushBtn = nullptr;
  bool useOrgMethod = false;
  std::string orgMethod_Down;
  std::string orgMethod_Drag;
  std::string orgMethod_Over;

  static void describe(eng::Schema<TouchRelay>& s);
  unsigned pointerHandlers() const override {
    return eng::kHandlesDown | eng::kHandlesUp | eng::kHandlesDrag;
  }
  void onPointerDown(eng::PointerEvent& event) override;
  void onDrag(eng::PointerEvent& event) override;
  void onPointerUp(eng::PointerEvent& event) override;

  /// The handler name in use for each event.
  std::string_view downMethod() const { return chosen(orgMethod_Down, kDefaultDown); }
  std::string_view dragMethod() const { return chosen(orgMethod_Drag, kDefaultDrag); }
  std::string_view overMethod() const { return chosen(orgMethod_Over, kDefaultOver); }

  std::vector<std::string_view> handlerNames() const override {
    return {downMethod(), dragMethod(), overMethod()};
  }

 private:
  std::string_view chosen(const std::string& replacement, const char* fallback) const {
    return useOrgMethod && !replacement.empty() ? std::string_view(replacement) : fallback;
  }
  void relay(std::string_view method);
};
