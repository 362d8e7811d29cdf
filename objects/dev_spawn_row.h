// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One row of the spawner's developer table: for template i, the developer button that shows
// it and how many variants it has. Scene files write it as
//   { "btnNo_thisPrehabPatternMax": [button, variants] }

#include <nlohmann/json.hpp>

#include "catalog/vector2_int.h"
#include "engine/scene/field_reader.h"

struct DevSpawnRow {
  Vector2Int btnNo_thisPrehabPatternMax;
};

namespace eng {
template <>
struct FieldCodec<DevSpawnRow> {
  static const char* typeName() { return "{\"btnNo_thisPrehabPatternMax\": [button, variants]}"; }
  static bool read(const nlohmann::json& j, DevSpawnRow& out, FieldReader& r);
  static nlohmann::json write(const DevSpawnRow& v);
};
}  // namespace eng
