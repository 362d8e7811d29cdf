// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts curves and gradients share: their JSON shape {"keys": [...]} and the rule that keys
// come in strictly increasing time.

#include <cmath>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace eng {

/// The array under "keys" of an object that has nothing else, or null with `error` set.
const nlohmann::json* keyListIn(const nlohmann::json& json, std::string& error);

/// True when every key is finite (as `isFinite` says) and later than the one before; otherwise
/// sets `error` to the first bad key's index and what is wrong with it.
template <typename Key, typename IsFinite>
bool checkKeyTimes(const std::vector<Key>& keys, IsFinite isFinite, std::string& error) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (!std::isfinite(keys[i].time) || !isFinite(keys[i])) {
      error = concat("keys[", i, "]: expected finite numbers");
      return false;
    }
    if (i > 0 && !(keys[i].time > keys[i - 1].time)) {
      error = concat("keys[", i, "]: time ", keys[i].time, " must be after ", keys[i - 1].time);
      return false;
    }
  }
  return true;
}

}  // namespace eng
