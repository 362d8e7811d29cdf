// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/dev_spawn_row.h"

namespace eng {

bool FieldCodec<DevSpawnRow>::read(const nlohmann::json& j, DevSpawnRow& out, FieldReader& r) {
  if (!j.is_object()) return r.fail(typeName());
  const auto pair = j.find("btnNo_thisPrehabPatternMax");
  if (pair == j.end() || !pair->is_array() || pair->size() != 2 ||
      !(*pair)[0].is_number_integer() || !(*pair)[1].is_number_integer()) {
    return r.fail(typeName());
  }
  out.btnNo_thisPrehabPatternMax = {(*pair)[0].get<int>(), (*pair)[1].get<int>()};
  return true;
}

nlohmann::json FieldCodec<DevSpawnRow>::write(const DevSpawnRow& v) {
  return {{"btnNo_thisPrehabPatternMax",
           {v.btnNo_thisPrehabPatternMax.x, v.btnNo_thisPrehabPatternMax.y}}};
}

}  // namespace eng
