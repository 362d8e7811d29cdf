// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Buttons and inputters that send named handlers when touched implement this, so tools such
// as the scenario runner can find "the button that sends PushSortItem 2".

#include <string_view>
#include <vector>

namespace eng {

class HandlerSource {
 public:
  virtual ~HandlerSource() = default;
  /// Every handler name the element sends (empty names left out).
  virtual std::vector<std::string_view> handlerNames() const = 0;
  virtual std::string_view handlerArgument() const { return {}; }

  bool sendsHandler(std::string_view name) const {
    for (std::string_view n : handlerNames()) {
      if (n == name) return true;
    }
    return false;
  }
};

}  // namespace eng
