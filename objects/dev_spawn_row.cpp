// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/dev_spawn_row.h"

namespace eng {

// Reads and writes a table row as a JSON object with exactly two integer keys. A missing or extra
// key or a fractional number fails before out is assigned, so a failed read leaves it unchanged.
bool FieldCodec<DevSpawnRow>::read(const nlohmann::json& j, DevSpawnRow& out, FieldReader& r) {
  if (!j.is_object() || j.size() != 2) return r.fail(typeName());
  const auto button = j.find("button");
  const auto variants = j.find("variants");
  if (button == j.end() || variants == j.end() || !button->is_number_integer() ||
      !variants->is_number_integer()) {
    return r.fail(typeName());
  }
  out = {button->get<int>(), variants->get<int>()};
  return true;
}

nlohmann::json FieldCodec<DevSpawnRow>::write(const DevSpawnRow& v) {
  return {{"button", v.button}, {"variants", v.variants}};
}

}  // namespace eng
