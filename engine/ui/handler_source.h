#pragma once
// Buttons and inputters that send a named handler when touched implement this, so tools such
// as the scenario runner can find "the button that sends PushSortItem 2".

#include <string_view>

namespace eng {

class HandlerSource {
 public:
  virtual ~HandlerSource() = default;
  virtual std::string_view handlerName() const = 0;
  virtual std::string_view handlerArgument() const { return {}; }
};

}  // namespace eng
