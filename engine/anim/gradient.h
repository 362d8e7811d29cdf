// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colour gradients over 0..1, as particle colours over their life are given in template files.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace eng {

/// One key of a Gradient.
struct ColorKey {
  float time = 0;  // 0..1
  Color color;
  constexpr bool operator==(const ColorKey&) const = default;
};

class Gradient {
 public:
  /// A gradient without keys, which reads opaque white everywhere.
  Gradient() = default;

  /// A gradient through `keys`, which must be finite and in strictly increasing time.
  /// On failure returns nothing and sets `error` to the index of the first bad key.
  static std::optional<Gradient> fromKeys(std::vector<ColorKey> keys, std::string& error);

  /// Reads {"keys": [[time, r, g, b], [time, r, g, b, a], ...]} with components in 0..1 and
  /// alpha 1 when left out. On failure returns nothing and sets `error` to the place and what
  /// was expected there.
  static std::optional<Gradient> fromJson(const nlohmann::json& json, std::string& error);

  /// The colour at `time`, blended linearly between keys and held beyond the first and last.
  Color evaluate(float time) const;

  const std::vector<ColorKey>& keys() const { return keys_; }

 private:
  explicit Gradient(std::vector<ColorKey> keys) : keys_(std::move(keys)) {}
  std::vector<ColorKey> keys_;
};

}  // namespace eng
