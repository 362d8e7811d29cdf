/*
 * Converts a Curve between scene JSON and memory; `write` emits each key's four numbers in the
 * order that `typeName` quotes when `read` rejects a value.
 */
#pragma once
// Keyframed curves in scene files: {"keys": [[time, value, inTangent, outTangent], ...]}.

#include <string>

#include "engine/anim/curve.h"
#include "engine/scene/field_reader.h"

namespace eng {

template <>
struct FieldCodec<Curve> {
  static const char* typeName() { return "curve {\"keys\": [[time, value, in, out], ...]}"; }
  static bool read(const nlohmann::json& j, Curve& out, FieldReader& r) {
    std::string error;
    auto curve = Curve::fromJson(j, error);
    // Returns before `out` is assigned, so a rejected curve leaves the field's previous value in
    // place.
    if (!curve) return r.fail(std::string(typeName()) + " (" + error + ")");
    out = std::move(*curve);
    return true;
  }
  static nlohmann::json write(const Curve& v) {
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& k : v.keys()) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    // The inner pair starts with a string, so nlohmann::json builds an object here, not an array.
    return {{"keys", keys}};
  }
};

}  // namespace eng
