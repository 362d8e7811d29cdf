// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Easing curves in scene files: by name ("EaseOutQuad") or by number (2).

#include <string>

#include "engine/scene/field_reader.h"
#include "widgets/tween_type.h"

namespace eng {

// Lets a scene field hold an easing curve: text is looked up by name, an integer is taken as the
// enum's value, and anything else, such as 2.5, fails with one shared message.
template <>
struct FieldCodec<TweenType> {
  static const char* typeName() { return "easing name (\"Linear\", \"EaseOutQuad\", ...) or number 0-40"; }
  static bool read(const nlohmann::json& j, TweenType& out, FieldReader& r) {
    if (j.is_string()) {
      auto found = tweenTypeFromName(j.get<std::string>());
      if (!found) return r.fail(typeName());
      out = *found;
      return true;
    }
    if (j.is_number_integer()) {
      long long v = j.get<long long>();
      // Checked while still a long long, so a huge number can't be cut down into range: 40 passes,
      // 41 fails.
      if (v < 0 || v >= kTweenTypeCount) return r.fail(typeName());
      out = static_cast<TweenType>(v);
      return true;
    }
    return r.fail(typeName());
  }
  static nlohmann::json write(TweenType v) { return std::string(tweenTypeName(v)); }
};

}  // namespace eng
