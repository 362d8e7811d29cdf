// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lists of switches in scene and template files: std::vector<bool> packs its elements, so the
// engine's generic list reader cannot hand out a bool& per element; this one reads and writes
// them one by one.

#include <vector>

#include "engine/scene/field_reader.h"

namespace eng {

template <>
struct FieldCodec<std::vector<bool>> {
  static const char* typeName() { return "list of bool"; }
  static bool read(const nlohmann::json& j, std::vector<bool>& out, FieldReader& r) {
    if (!j.is_array()) return r.fail(typeName());
    out.assign(j.size(), false);
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_boolean()) {
        r.pushPath(std::to_string(i));
        r.fail("bool");
        r.popPath();
        return false;
      }
      out[i] = j[i].get<bool>();
    }
    return true;
  }
  static nlohmann::json write(const std::vector<bool>& v) {
    nlohmann::json a = nlohmann::json::array();
    for (bool e : v) a.push_back(e);
    return a;
  }
};

}  // namespace eng
