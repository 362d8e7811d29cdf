// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scene/field_reader.h"

#include <cmath>
#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/runtime/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace eng {

// Converts JSON values to typed component fields and back, with one FieldCodec per type. A read()
// stores its value and returns true, or returns false after fail() has noted the file, the JSON
// path and what was expected. The first error is kept and later ones are dropped. Node references
// are only queued during reading; resolveReferences() fills them in afterwards, through a lookup
// the caller supplies.
bool FieldReader::fail(const std::string& expected) {
  if (error_.empty()) error_ = file_ + ": at " + jsonPath() + ": expected " + expected;
  return false;
}

std::string FieldReader::jsonPath() const {
  std::string out;
  for (const auto& p : path_) out += "/" + p;
  return out.empty() ? "/" : out;
}

void FieldReader::deferNodeReference(std::string path, std::function<bool(Node*)> resolve) {
  // The JSON path is saved now, because path_ describes the value being read at this moment and
  // the error may be reported much later.
  deferred_.push_back({std::move(path), jsonPath(), std::move(resolve)});
}

// Stops at the first reference that fails and leaves the queue as it is; only full success empties
// it.
bool FieldReader::resolveReferences(const std::function<Node*(const std::string&)>& lookup) {
  for (auto& d : deferred_) {
    Node* n = lookup(d.path);
    // A resolver returns false when the node exists but lacks the component wanted, so a non-null
    // n selects the "no such component" wording below.
    if (!n || !d.resolve(n)) {
      if (error_.empty()) {
        error_ = file_ + ": at " + d.jsonPath + ": expected a node path, \"" + d.path +
                 (n ? "\" has no such component" : "\" names no node");
      }
      return false;
    }
  }
  deferred_.clear();
  return true;
}

Component* firstComponent(Node* node, bool (*matches)(const Component*)) {
  for (auto& c : node->components()) {
    if (matches(c.get())) return c.get();
  }
  return nullptr;
}

// Gives JSON null for a null component as well as for one not attached to a node.
nlohmann::json pathOfComponentNode(const Component* c) {
  return c && c->node() ? nlohmann::json(c->node()->path()) : nlohmann::json(nullptr);
}

bool FieldCodec<bool>::read(const nlohmann::json& j, bool& out, FieldReader& r) {
  if (!j.is_boolean()) return r.fail("true or false");
  out = j.get<bool>();
  return true;
}

bool FieldCodec<int>::read(const nlohmann::json& j, int& out, FieldReader& r) {
  // The test is on the JSON type, so 3 passes but 3.0 is refused.
  if (!j.is_number_integer()) return r.fail("a whole number");
  auto v = j.get<long long>();
  // Compared while still a long long: 2147483648 is refused here instead of being narrowed to a
  // wrong int.
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    return r.fail("a whole number within int range");
  }
  out = static_cast<int>(v);
  return true;
}

bool FieldCodec<float>::read(const nlohmann::json& j, float& out, FieldReader& r) {
  if (!j.is_number()) return r.fail("a number");
  double v = j.get<double>();
  if (!std::isfinite(v)) return r.fail("a finite number");
  out = static_cast<float>(v);
  return true;
}

bool FieldCodec<std::string>::read(const nlohmann::json& j, std::string& out, FieldReader& r) {
  if (!j.is_string()) return r.fail("a string");
  out = j.get<std::string>();
  return true;
}

namespace {
// Needs exactly n numbers. On failure some of out may already be written, so callers pass a local
// array and copy it to the field only on success.
bool readNumbers(const nlohmann::json& j, float* out, size_t n, FieldReader& r, const char* what) {
  if (!j.is_array() || j.size() != n) return r.fail(what);
  for (size_t i = 0; i < n; ++i) {
    if (!j[i].is_number()) return r.fail(what);
    out[i] = j[i].get<float>();
  }
  return true;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool FieldCodec<Vec2>::read(const nlohmann::json& j, Vec2& out, FieldReader& r) {
  float v[2];
  if (!readNumbers(j, v, 2, r, typeName())) return false;
  out = {v[0], v[1]};
  return true;
}

bool FieldCodec<Vec3>::read(const nlohmann::json& j, Vec3& out, FieldReader& r) {
  float v[3];
  if (!readNumbers(j, v, 3, r, typeName())) return false;
  out = {v[0], v[1], v[2]};
  return true;
}

bool FieldCodec<Color>::read(const nlohmann::json& j, Color& out, FieldReader& r) {
  if (j.is_array()) {
    // Alpha starts at 1, so an array of three numbers gives an opaque colour.
    float v[4] = {1, 1, 1, 1};
    if (j.size() != 3 && j.size() != 4) return r.fail(typeName());
    if (!readNumbers(j, v, j.size(), r, typeName())) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
  if (!j.is_string()) return r.fail(typeName());
  const std::string s = j.get<std::string>();
  // Accepts "#rrggbb" or "#rrggbbaa". Both lengths leave an even number of digits after the '#',
  // so s[i + 1] below stays inside the string.
  if (s.size() != 7 && s.size() != 9) return r.fail(typeName());
  if (s[0] != '#') return r.fail(typeName());
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
    int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) return r.fail(typeName());
    // For "#ff8000", "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502; c[3] keeps its 1.
    c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

nlohmann::json FieldCodec<Color>::write(Color v) {
  // Clamping holds each channel to 0..255, hence two hex digits: '#', eight digits and the
  // terminator fill buf exactly. Rounding brings 128 / 255 back to 128, written as "80".
  auto byte = [](float f) { return static_cast<int>(std::lround(clamp01(f) * 255)); };
  char buf[10];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(v.r), byte(v.g), byte(v.b), byte(v.a));
  return std::string(buf);
}

bool FieldCodec<std::shared_ptr<Sprite>>::read(const nlohmann::json& j, std::shared_ptr<Sprite>& out,
                                               FieldReader& r) {
  if (j.is_null()) { out = nullptr; return true; }
  if (!j.is_string()) return r.fail(typeName());
  if (!r.resources()) return r.fail("a sprite, but no resources are loaded");
  // Assigned before the check, so an unknown name leaves the field null as well as failing.
  out = r.resources()->sprite(j.get<std::string>());
  if (!out) return r.fail("the name of a sprite under assets/art, \"" + j.get<std::string>() + "\" is none");
  return true;
}

nlohmann::json FieldCodec<std::shared_ptr<Sprite>>::write(const std::shared_ptr<Sprite>& v) {
  return v ? nlohmann::json(v->name()) : nlohmann::json(nullptr);
}

bool FieldCodec<std::shared_ptr<const AudioClip>>::read(const nlohmann::json& j,
                                                  std::shared_ptr<const AudioClip>& out, FieldReader& r) {
  if (j.is_null()) { out = nullptr; return true; }
  if (!j.is_string()) return r.fail(typeName());
  if (!r.resources()) return r.fail("a clip, but no resources are loaded");
  out = r.resources()->clip(j.get<std::string>());
  if (!out) return r.fail("the name of a clip under assets/audio, \"" + j.get<std::string>() + "\" is none");
  return true;
}

nlohmann::json FieldCodec<std::shared_ptr<const AudioClip>>::write(const std::shared_ptr<const AudioClip>& v) {
  return v ? nlohmann::json(v->name()) : nlohmann::json(nullptr);
}

bool FieldCodec<TemplateRef>::read(const nlohmann::json& j, TemplateRef& out, FieldReader& r) {
  if (j.is_null()) { out = {}; return true; }
  if (!j.is_string()) return r.fail(typeName());
  out.name = j.get<std::string>();
  // Without resources the name is accepted unchecked, unlike sprites and clips, which must be
  // looked up to have a value at all.
  if (r.resources() && !r.resources()->hasTemplate(out.name)) {
    return r.fail("the name of a template under assets/templates, \"" + out.name + "\" is none");
  }
  return true;
}

bool FieldCodec<Node*>::read(const nlohmann::json& j, Node*& out, FieldReader& r) {
  if (j.is_null()) { out = nullptr; return true; }
  if (!j.is_string()) return r.fail(typeName());
  // The field's address is kept until resolveReferences() runs, so the object holding it must
  // neither move nor be destroyed before then. Until that point the field keeps its old value.
  Node** slot = &out;
  r.deferNodeReference(j.get<std::string>(), [slot](Node* n) { *slot = n; return true; });
  return true;
}

nlohmann::json FieldCodec<Node*>::write(Node* v) {
  return v ? nlohmann::json(v->path()) : nlohmann::json(nullptr);
}

}  // namespace eng
