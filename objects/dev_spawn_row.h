// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One row of the spawner's developer table: for template i, the developer button that shows
// it and how many variants it has. Scene files write it as
//   { "button": 0, "variants": 3 }

#include <nlohmann/json.hpp>

#include "engine/scene/field_reader.h"

struct DevSpawnRow {
  int button = 0;
  int variants = 0;
};

namespace eng {
template <>
struct FieldCodec<DevSpawnRow> {
  static const char* typeName() { return "{\"button\": number, \"variants\": number}"; }
  static bool read(const nlohmann::json& j, DevSpawnRow& out, FieldReader& r);
  static nlohmann::json write(const DevSpawnRow& v);
};
}  // namespace eng
