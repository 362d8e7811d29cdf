// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Developer text on screen: sets, extends or clears the text element of a named node, or a
// component's own text element. No game behaviour depends on it.

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

class DevText {
 public:
  /// Each does nothing when no active node of that name with a text element exists.
  static void DispText(std::string_view name, std::string_view s);
  /// Appends s and a line break.
  static void DispTextAdd(std::string_view name, std::string_view s);
  static void Clear(std::string_view name);
};

/// The same for the text element on its own node.
class DevTextLine : public eng::Component {
 public:
  static void describe(eng::Schema<DevTextLine>&) {}
  void setText(std::string_view s);
  void setTextAdd(std::string_view s);
};
