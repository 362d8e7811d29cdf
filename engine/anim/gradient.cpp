// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/anim/gradient.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/key_list.h"

namespace eng {

// Builds colour gradients and samples them. fromJson turns each entry into a key and leaves order
// and finiteness to fromKeys, so both ways in obey one rule and evaluate can search the keys by
// time. An empty list is accepted and gives a gradient that reads white.
std::optional<Gradient> Gradient::fromKeys(std::vector<ColorKey> keys, std::string& error) {
  auto isFinite = [](const ColorKey& k) {
    const Color& c = k.color;
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
  };
  if (!checkKeyTimes(keys, isFinite, error)) return std::nullopt;
  return Gradient(std::move(keys));
}

std::optional<Gradient> Gradient::fromJson(const nlohmann::json& json, std::string& error) {
  const nlohmann::json* list = keyListIn(json, error);
  if (!list) return std::nullopt;
  std::vector<ColorKey> keys;
  keys.reserve(list->size());
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& entry = (*list)[i];
    bool shaped = entry.is_array() && (entry.size() == 4 || entry.size() == 5) &&
                  std::all_of(entry.begin(), entry.end(), [](auto& v) { return v.is_number(); });
    if (!shaped) {
      error = concat("keys[", i, "]: expected [time, r, g, b] or [time, r, g, b, a]");
      return std::nullopt;
    }
    ColorKey key{entry[0].get<float>(),
                 {entry[1].get<float>(), entry[2].get<float>(), entry[3].get<float>(),
                  entry.size() == 5 ? entry[4].get<float>() : 1.0f}};
    // Each entry yields one key at the same index, so the index in an error from fromKeys also
    // fits the JSON list.
    keys.push_back(key);
  }
  return fromKeys(std::move(keys), error);
}

Color Gradient::evaluate(float time) const {
  if (keys_.empty()) return Color::white();
  if (!(time > keys_.front().time)) return keys_.front().color;  // also NaN
  if (time >= keys_.back().time) return keys_.back().color;
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const ColorKey& k) { return t < k.time; });
  const ColorKey& a = *(next - 1);
  const ColorKey& b = *next;
  // Strictly increasing times keep the divisor above 0. Between keys at 0.2 and 0.6, time 0.3
  // gives 0.1 / 0.4 = 0.25, a quarter of the way to b.
  return lerp(a.color, b.color, (time - a.time) / (b.time - a.time));
}

}  // namespace eng
