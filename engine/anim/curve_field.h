// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Curves and gradients as component fields: read with their own JSON shapes, with a bad key
// reported at its place inside the scene or template file.

#include <string>
#include <string_view>

#include "engine/anim/curve.h"
#include "engine/anim/gradient.h"
#include "engine/scene/field_reader.h"

namespace eng {

/// Reports an error from a fromJson reader ("keys[2]: expected ...", "size.keys[0]: ...")
/// through `reader`, with its place appended to the reader's JSON path. `what` names the value
/// for errors that are not phrased as "expected ...". Returns false.
bool failWithReadError(FieldReader& reader, const std::string& error, std::string_view what);

template <>
struct FieldCodec<Curve> {
  static const char* typeName() { return "curve ({\"keys\": [[time, value, in, out], ...]})"; }
  static bool read(const nlohmann::json& j, Curve& out, FieldReader& r);
  static nlohmann::json write(const Curve& v);
};

template <>
struct FieldCodec<Gradient> {
  static const char* typeName() { return "gradient ({\"keys\": [[time, r, g, b, a], ...]})"; }
  static bool read(const nlohmann::json& j, Gradient& out, FieldReader& r);
  static nlohmann::json write(const Gradient& v);
};

}  // namespace eng
