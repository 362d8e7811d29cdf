// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/anim/key_list.h"

#include <nlohmann/json.hpp>

namespace eng {

// Checks the outer shape of a curve or gradient and returns a pointer into the caller's json,
// which must outlive it; the entries themselves are left to the caller.
const nlohmann::json* keyListIn(const nlohmann::json& json, std::string& error) {
  if (!json.is_object() || !json.contains("keys")) {
    error = "expected an object with \"keys\"";
    return nullptr;
  }
  for (const auto& [name, value] : json.items()) {
    if (name != "keys") {
      error = concat(name, ": unknown field, expected only \"keys\"");
      return nullptr;
    }
  }
  // On a const object [] needs the key to exist, which the contains test above ensures.
  const nlohmann::json& list = json["keys"];
  if (!list.is_array()) {
    error = "keys: expected an array of keys";
    return nullptr;
  }
  return &list;
}

}  // namespace eng
