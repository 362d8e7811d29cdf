// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the keyframed curve and colour gradient fields of scene and template files: any JSON
// must be read without a crash or refused with a reason, and a curve that reads must pass
// through its own keys and hold the end keys' values beyond them.
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/anim/curve.h"
#include "engine/anim/gradient.h"
#include "fuzz/fuzz_input.h"

namespace {
bool near(float a, float b) { return std::fabs(a - b) <= 1e-4f * std::fmax(1.0f, std::fabs(b)); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json json = nlohmann::json::parse(fuzz::text(data, size), nullptr, false);
  if (json.is_discarded()) return 0;

  std::string error;
  if (const auto curve = eng::Curve::fromJson(json, error)) {
    const auto& keys = curve->keys();
    for (const eng::Keyframe& k : keys) {
      if (!near(curve->evaluate(k.time), k.value)) std::abort();
    }
    if (!keys.empty() && (!near(curve->evaluate(keys.front().time - 1), keys.front().value) ||
                          !near(curve->evaluate(keys.back().time + 1), keys.back().value))) {
      std::abort();
    }
  } else if (error.empty()) {
    std::abort();
  }

  error.clear();
  if (const auto gradient = eng::Gradient::fromJson(json, error)) {
    for (float t : {-1.0f, 0.0f, 0.25f, 0.5f, 1.0f, 2.0f}) gradient->evaluate(t);
  } else if (error.empty()) {
    std::abort();
  }
  return 0;
}
