// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/anim/curve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/key_list.h"

namespace eng {

// Builds keyframed curves and samples them. fromJson turns JSON entries into keys and passes them
// to fromKeys, which refuses unordered or non-finite ones; evaluate relies on that order to find
// the segment around a time. constant goes past the check, since a single key is always in order.
Curve Curve::constant(float value) { return Curve({{0, value, 0, 0}}); }

std::optional<Curve> Curve::fromKeys(std::vector<Keyframe> keys, std::string& error) {
  auto isFinite = [](const Keyframe& k) {
    return std::isfinite(k.value) && std::isfinite(k.inTangent) && std::isfinite(k.outTangent);
  };
  if (!checkKeyTimes(keys, isFinite, error)) return std::nullopt;
  return Curve(std::move(keys));
}

std::optional<Curve> Curve::fromJson(const nlohmann::json& json, std::string& error) {
  const nlohmann::json* list = keyListIn(json, error);
  if (!list) return std::nullopt;
  std::vector<Keyframe> keys;
  keys.reserve(list->size());
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& entry = (*list)[i];
    bool shaped = entry.is_array() && (entry.size() == 2 || entry.size() == 4) &&
                  std::all_of(entry.begin(), entry.end(), [](auto& v) { return v.is_number(); });
    if (!shaped) {
      error =
          concat("keys[", i, "]: expected [time, value] or [time, value, inTangent, outTangent]");
      return std::nullopt;
    }
    // Narrowing to float comes before the check in fromKeys, so times such as 1.0 and 1.00000001,
    // distinct in the file, both become 1 and are refused.
    Keyframe key{entry[0].get<float>(), entry[1].get<float>(), 0, 0};
    if (entry.size() == 4) {
      key.inTangent = entry[2].get<float>();
      key.outTangent = entry[3].get<float>();
    }
    keys.push_back(key);
  }
  return fromKeys(std::move(keys), error);
}

float Curve::evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (!(time > keys_.front().time)) return keys_.front().value;  // also NaN
  if (time >= keys_.back().time) return keys_.back().value;

  // Here time lies strictly between the first and last key, so there are at least two keys and
  // next is neither begin nor end.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  float span = b.time - a.time;
  float t = (time - a.time) / span;
  float t2 = t * t, t3 = t2 * t;
  // Hermite basis; the slopes are per time unit, so the segment's length scales them.
  float h00 = 2 * t3 - 3 * t2 + 1;
  float h10 = t3 - 2 * t2 + t;
  float h01 = -2 * t3 + 3 * t2;
  float h11 = t3 - t2;
  // With keys (0, 0) and (2, 4), flat tangents and time 1, t is 0.5, h01 is 0.5 and the result is
  // 2.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace eng
