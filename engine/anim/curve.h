// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyframed curves as scene and template files give them: cubic Hermite segments between keys,
// each key with its value and the slopes going in and out.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

/// One key of a Curve. Tangents are slopes, value units per time unit.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
  constexpr bool operator==(const Keyframe&) const = default;
};

class Curve {
 public:
  /// A curve without keys, which reads 0 everywhere.
  Curve() = default;

  /// A curve that reads `value` everywhere.
  static Curve constant(float value);

  /// A curve through `keys`, which must be finite and in strictly increasing time.
  /// On failure returns nothing and sets `error` to the index of the first bad key.
  static std::optional<Curve> fromKeys(std::vector<Keyframe> keys, std::string& error);

  /// Reads {"keys": [[time, value, inTangent, outTangent], ...]}; a key may leave out both
  /// tangents ([time, value]), which then are 0. On failure returns nothing and sets `error` to
  /// the place in the JSON and what was expected there, e.g. "keys[2]: time must be after 0.5".
  static std::optional<Curve> fromJson(const nlohmann::json& json, std::string& error);

  /// The value at `time`: the first key's value before it, the last key's value after it,
  /// 0 without keys.
  float evaluate(float time) const;
  float operator()(float time) const { return evaluate(time); }

  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  explicit Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}
  std::vector<Keyframe> keys_;
};

}  // namespace eng
