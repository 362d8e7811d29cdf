// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading component fields from scene and template files. A FieldReader knows where in which
// file it is, collects the first error, and queues references to nodes and components that can
// only be resolved once the whole tree is built.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace eng {

class Node;
class Component;
class Sprite;
class AudioClip;
class Resources;

/// A reference to a resource template by name, checked to exist when loaded.
struct TemplateRef {
  std::string name;
  bool empty() const { return name.empty(); }
};

class FieldReader {
 public:
  FieldReader(Resources* resources, std::string file) : resources_(resources), file_(std::move(file)) {}

  /// Records an error at the current JSON path; returns false for convenient chaining.
  bool fail(const std::string& expected);
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  void pushPath(const std::string& segment) { path_.push_back(segment); }
  void popPath() { path_.pop_back(); }
  std::string jsonPath() const;
  const std::string& file() const { return file_; }
  Resources* resources() const { return resources_; }

  /// Queues `resolve(node)` for after the build; `path` is relative to the file's root.
  void deferNodeReference(std::string path, std::function<bool(Node*)> resolve);
  /// Runs the queued references from the given root; false with an error on a missing node.
  bool resolveReferences(const std::function<Node*(const std::string&)>& lookup);

 private:
  struct Deferred {
    std::string path;
    std::string jsonPath;
    std::function<bool(Node*)> resolve;
  };
  Resources* resources_;
  std::string file_;
  std::vector<std::string> path_;
  std::string error_;
  std::vector<Deferred> deferred_;
};

/// How one C++ field type is read from JSON and written back for dumps.
template <typename T, typename Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static const char* typeName() { return "bool"; }
  static bool read(const nlohmann::json& j, bool& out, FieldReader& r);
  static nlohmann::json write(bool v) { return v; }
};
template <>
struct FieldCodec<int> {
  static const char* typeName() { return "int"; }
  static bool read(const nlohmann::json& j, int& out, FieldReader& r);
  static nlohmann::json write(int v) { return v; }
};
template <>
struct FieldCodec<float> {
  static const char* typeName() { return "number"; }
  static bool read(const nlohmann::json& j, float& out, FieldReader& r);
  static nlohmann::json write(float v) { return v; }
};
template <>
struct FieldCodec<std::string> {
  static const char* typeName() { return "string"; }
  static bool read(const nlohmann::json& j, std::string& out, FieldReader& r);
  static nlohmann::json write(const std::string& v) { return v; }
};
template <>
struct FieldCodec<Vec2> {
  static const char* typeName() { return "[x, y]"; }
  static bool read(const nlohmann::json& j, Vec2& out, FieldReader& r);
  static nlohmann::json write(Vec2 v) { return {v.x, v.y}; }
};
template <>
struct FieldCodec<Vec3> {
  static const char* typeName() { return "[x, y, z]"; }
  static bool read(const nlohmann::json& j, Vec3& out, FieldReader& r);
  static nlohmann::json write(Vec3 v) { return {v.x, v.y, v.z}; }
};
template <>
struct FieldCodec<Color> {
  static const char* typeName() { return "colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])"; }
  static bool read(const nlohmann::json& j, Color& out, FieldReader& r);
  static nlohmann::json write(Color v);
};
template <>
struct FieldCodec<std::shared_ptr<Sprite>> {
  static const char* typeName() { return "sprite name"; }
  static bool read(const nlohmann::json& j, std::shared_ptr<Sprite>& out, FieldReader& r);
  static nlohmann::json write(const std::shared_ptr<Sprite>& v);
};
template <>
struct FieldCodec<std::shared_ptr<const AudioClip>> {
  static const char* typeName() { return "clip name"; }
  static bool read(const nlohmann::json& j, std::shared_ptr<const AudioClip>& out, FieldReader& r);
  static nlohmann::json write(const std::shared_ptr<const AudioClip>& v);
};
template <>
struct FieldCodec<TemplateRef> {
  static const char* typeName() { return "template name"; }
  static bool read(const nlohmann::json& j, TemplateRef& out, FieldReader& r);
  static nlohmann::json write(const TemplateRef& v) { return v.name; }
};
template <>
struct FieldCodec<Node*> {
  static const char* typeName() { return "node path"; }
  static bool read(const nlohmann::json& j, Node*& out, FieldReader& r);
  static nlohmann::json write(Node* v);
};

/// The path of a component's node, or null: how component references appear in dumps.
nlohmann::json pathOfComponentNode(const Component* component);

/// The node's first component that `matches` accepts, or null.
Component* firstComponent(Node* node, bool (*matches)(const Component*));

/// Components referenced by the path of their node.
template <typename T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static const char* typeName() { return "node path (with the component)"; }
  static bool read(const nlohmann::json& j, T*& out, FieldReader& r) {
    if (j.is_null()) { out = nullptr; return true; }
    if (!j.is_string()) return r.fail(typeName());
    T** slot = &out;
    r.deferNodeReference(j.get<std::string>(), [slot](Node* n) {
      *slot = dynamic_cast<T*>(firstComponent(n, [](const Component* c) {
        return dynamic_cast<const T*>(c) != nullptr;
      }));
      return *slot != nullptr;
    });
    return true;
  }
  static nlohmann::json write(T* v) { return pathOfComponentNode(v); }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
  static std::string typeName() { return std::string("list of ") + FieldCodec<T>::typeName(); }
  static bool read(const nlohmann::json& j, std::vector<T>& out, FieldReader& r) {
    if (!j.is_array()) return r.fail(typeName());
    out.clear();
    out.resize(j.size());  // sized first: deferred references keep pointers into it
    for (size_t i = 0; i < j.size(); ++i) {
      r.pushPath(std::to_string(i));
      bool ok = FieldCodec<T>::read(j[i], out[i], r);
      r.popPath();
      if (!ok) return false;
    }
    return true;
  }
  static nlohmann::json write(const std::vector<T>& v) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& e : v) a.push_back(FieldCodec<T>::write(e));
    return a;
  }
};

}  // namespace eng
