// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/anim/curve_field.h"

#include <vector>

namespace eng {
namespace {
// Connects curves and gradients to component fields. read hands the JSON to the type's fromJson
// and stores the result only on success; on failure failWithReadError splits the place off the
// message, pushes it onto the reader's path, reports, and pops it again. write produces the shape
// that read takes.
constexpr std::string_view kExpected = "expected ";

// "bursts[1]" → "bursts", "1"; "sizeOverLife.keys[2]" → "sizeOverLife", "keys", "2".
std::vector<std::string> segmentsOf(std::string_view place) {
  std::vector<std::string> out;
  std::string current;
  // Empty pieces are dropped: in "a[2].b" the "]" ends "2", and the "." right after it would
  // otherwise add an empty segment.
  auto flush = [&] {
    if (!current.empty()) out.push_back(current);
    current.clear();
  };
  for (char c : place) {
    if (c == '.' || c == '[' || c == ']') flush();
    else current += c;
  }
  flush();
  return out;
}
}  // namespace

bool failWithReadError(FieldReader& reader, const std::string& error, std::string_view what) {
  // A place comes first when there is one: everything up to ": ", without spaces.
  std::string_view message = error;
  std::vector<std::string> place;
  if (auto colon = error.find(": "); colon != std::string::npos) {
    std::string_view head(error.data(), colon);
    if (head.find(' ') == std::string_view::npos) {
      place = segmentsOf(head);
      message = std::string_view(error).substr(colon + 2);
    }
  }
  for (const auto& segment : place) reader.pushPath(segment);
  // "keys[2]: time 0.5 must be after 0.5" lacks this prefix, so a curve reports it under keys, 2
  // as "a valid curve (time 0.5 must be after 0.5)".
  if (message.substr(0, kExpected.size()) == kExpected) {
    reader.fail(std::string(message.substr(kExpected.size())));
  } else {
    reader.fail(std::string("a valid ") + std::string(what) + " (" + std::string(message) + ")");
  }
  // One pop for each push, after fail has run, leaves the reader's path as the caller had it.
  for (std::size_t i = 0; i < place.size(); ++i) reader.popPath();
  return false;
}

bool FieldCodec<Curve>::read(const nlohmann::json& j, Curve& out, FieldReader& r) {
  std::string error;
  std::optional<Curve> curve = Curve::fromJson(j, error);
  if (!curve) return failWithReadError(r, error, "curve");
  out = std::move(*curve);
  return true;
}

nlohmann::json FieldCodec<Curve>::write(const Curve& v) {
  nlohmann::json keys = nlohmann::json::array();
  for (const Keyframe& k : v.keys()) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
  return {{"keys", keys}};
}

bool FieldCodec<Gradient>::read(const nlohmann::json& j, Gradient& out, FieldReader& r) {
  std::string error;
  std::optional<Gradient> gradient = Gradient::fromJson(j, error);
  if (!gradient) return failWithReadError(r, error, "gradient");
  out = std::move(*gradient);
  return true;
}

nlohmann::json FieldCodec<Gradient>::write(const Gradient& v) {
  nlohmann::json keys = nlohmann::json::array();
  for (const ColorKey& k : v.keys()) {
    // Alpha is written even when it is 1, so a key read from four numbers is written as five.
    keys.push_back({k.time, k.color.r, k.color.g, k.color.b, k.color.a});
  }
  return {{"keys", keys}};
}

}  // namespace eng
