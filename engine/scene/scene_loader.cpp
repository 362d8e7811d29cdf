// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scene/scene_loader.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/files/generated_file.h"
#include "engine/runtime/resources.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace eng {
namespace {
// Turns scene and template JSON into node trees that are not yet live, then places instantiated
// templates in the running program. buildNode and applyNodeKeys recurse through children; a
// "template" key leads through buildTemplate, which calls buildNode again on the template's own
// JSON. Failures are recorded in a FieldReader and travel back as false or null, while unique_ptr
// ownership drops the partial tree. References are queued during reading and resolved per file,
// once its tree exists. The free functions at the end decide where a tree goes and when goLive
// runs.
constexpr int kMaxTemplateDepth = 16;

// Must hold every key a node may carry, since applyNodeKeys rejects the rest. "template" and
// "persistent" are accepted there but read elsewhere, by buildNode and buildSceneFromJson.
const std::set<std::string, std::less<>> kNodeKeys = {
    "name", "active", "anchorMin", "anchorMax", "pivot", "pos", "size", "z", "rot",
    "scale", "persistent", "components", "children", "template"};

// Reads an optional key with a codec; true when absent.
template <typename T>
bool readOptional(const nlohmann::json& j, const char* key, T& out, FieldReader& r) {
  // An absent key leaves `out` untouched, so callers preset it with the value that should stand.
  auto it = j.find(key);
  if (it == j.end()) return true;
  r.pushPath(key);
  bool ok = FieldCodec<T>::read(*it, out, r);
  r.popPath();
  return ok;
}

// Keeps the JSON path balanced across early returns. In `return r.fail(...)` the call runs before
// the destructor pops, so the error still sees the segment.
struct PathScope {
  FieldReader& r;
  PathScope(FieldReader& reader, const std::string& seg) : r(reader) { r.pushPath(seg); }
  ~PathScope() { r.popPath(); }
};

// The generator marker at the top of a generated file: nothing reads the name, but it must be one.
bool markerNamesAGenerator(const nlohmann::json& value, FieldReader& r) {
  if (value.is_string()) return true;
  PathScope s(r, kGeneratedByKey);
  return r.fail("the name of the generator that wrote the file");
}
}  // namespace

bool SceneLoader::applyComponent(Node& node, const nlohmann::json& j, FieldReader& r) {
  if (!j.is_object()) return r.fail("a component object with a \"type\"");
  auto typeIt = j.find("type");
  if (typeIt == j.end() || !typeIt->is_string()) {
    PathScope s(r, "type");
    return r.fail("a registered component type name");
  }
  const ComponentType* type = ComponentType::find(typeIt->get<std::string>());
  if (!type) {
    PathScope s(r, "type");
    return r.fail("a registered component type, \"" + typeIt->get<std::string>() + "\" is none");
  }
  Component* target = nullptr;
  // The first component of the same type is reused, which lets a node override its template's
  // component. It also means two entries of one type in the same list both write to a single
  // component.
  for (auto& c : node.components()) {
    if (c->type() == type) { target = c.get(); break; }
  }
  // A new component stays owned here until all its fields are read, so a bad field discards it.
  // Moving the unique_ptr into the node later leaves the object's address unchanged, so queued
  // references into its fields still point to the right place.
  std::unique_ptr<Component> fresh;
  if (!target) {
    fresh = type->create();
    target = fresh.get();
  }
  for (auto& [key, value] : j.items()) {
    if (key == "type") continue;
    PathScope s(r, key);
    const FieldDescription* f = type->field(key);
    if (!f) {
      std::string known;
      for (auto& fd : type->fields()) known += (known.empty() ? "" : ", ") + fd.name;
      return r.fail("a field of " + type->name() + " (" + (known.empty() ? "none" : known) +
                    "), \"" + key + "\" is none");
    }
    if (!f->read(*target, value, r)) return false;
  }
  if (fresh) node.addComponent(std::move(fresh));
  return true;
}

bool SceneLoader::applyNodeKeys(Node& node, const nlohmann::json& j, FieldReader& r, int depth,
                                bool fileRoot) {
  // Checks all keys before the node is changed, so a misspelt key is an error instead of being
  // silently ignored. The generator marker passes only at the top of a template file.
  for (auto& [key, value] : j.items()) {
    if (fileRoot && key == kGeneratedByKey) {
      if (!markerNamesAGenerator(value, r)) return false;
      continue;
    }
    if (!kNodeKeys.count(key)) {
      PathScope s(r, key);
      return r.fail("a node key (name, active, anchorMin, anchorMax, pivot, pos, size, z, rot, "
                    "scale, persistent, components, children, template)");
    }
  }
  // Start from the node's current values: the template root's if there is one, otherwise Node's
  // defaults, such as a size of 100 by 100. Keys missing from the JSON therefore keep them.
  std::string name = node.name();
  bool active = node.activeSelf();
  Vec2 anchorMin = node.anchorMin(), anchorMax = node.anchorMax(), pivot = node.pivot();
  Vec2 pos = node.anchoredPosition(), size = node.sizeDelta();
  float z = node.localZ();
  if (!readOptional(j, "name", name, r) || !readOptional(j, "active", active, r) ||
      !readOptional(j, "anchorMin", anchorMin, r) || !readOptional(j, "anchorMax", anchorMax, r) ||
      !readOptional(j, "pivot", pivot, r) || !readOptional(j, "pos", pos, r) ||
      !readOptional(j, "size", size, r) || !readOptional(j, "z", z, r)) {
    return false;
  }
  node.setName(name);
  node.setActive(active);
  node.setAnchors(anchorMin, anchorMax);
  node.setPivot(pivot);
  node.setAnchoredPosition(pos);
  node.setSizeDelta(size);
  node.setLocalZ(z);
  if (auto it = j.find("rot"); it != j.end()) {
    PathScope s(r, "rot");
    Vec3 e;
    // A plain number turns about z: 45 becomes (0, 0, 45).
    if (it->is_number()) e = {0, 0, it->get<float>()};
    else if (!FieldCodec<Vec3>::read(*it, e, r)) return false;
    node.setLocalEulerAngles(e);
  }
  if (auto it = j.find("scale"); it != j.end()) {
    PathScope s(r, "scale");
    // Three forms are accepted: 2 gives (2, 2, 2), [2, 3] gives (2, 3, 1), and anything else must
    // read as a Vec3.
    Vec3 sc{1, 1, 1};
    if (it->is_number()) {
      float k = it->get<float>();
      sc = {k, k, k};
    } else if (it->is_array() && it->size() == 2) {
      Vec2 v;
      if (!FieldCodec<Vec2>::read(*it, v, r)) return false;
      sc = {v.x, v.y, 1};
    } else if (!FieldCodec<Vec3>::read(*it, sc, r)) {
      return false;
    }
    node.setLocalScale(sc);
  }
  if (auto it = j.find("components"); it != j.end()) {
    PathScope s(r, "components");
    if (!it->is_array()) return r.fail("a list of components");
    for (size_t i = 0; i < it->size(); ++i) {
      PathScope si(r, std::to_string(i));
      if (!applyComponent(node, (*it)[i], r)) return false;
    }
  }
  if (auto it = j.find("children"); it != j.end()) {
    PathScope s(r, "children");
    if (!it->is_array()) return r.fail("a list of nodes");
    for (size_t i = 0; i < it->size(); ++i) {
      PathScope si(r, std::to_string(i));
      // Depth is passed on unchanged, because it counts nested templates and not levels of
      // children.
      auto child = buildNode((*it)[i], r, depth);
      if (!child) return false;
      node.addChild(std::move(child));
    }
  }
  return true;
}

std::unique_ptr<Node> SceneLoader::buildTemplate(const std::string& name, FieldReader& outer, int depth) {
  // The stack holds the templates now being built, so a repeated name is a cycle. If A includes B
  // and B includes A, the message shows "A -> B -> A". Using one template twice side by side is
  // fine, as its name is popped in between.
  if (std::find(templateStack_.begin(), templateStack_.end(), name) != templateStack_.end()) {
    std::string chain;
    for (const auto& t : templateStack_) chain += t + " -> ";
    outer.fail("a template that does not include itself (" + chain + name + ")");
    return nullptr;
  }
  // The outermost template has depth 0, so depths 0 to 15 pass and 16 fails. This bounds long
  // chains of distinct templates, which the cycle check lets through.
  if (depth >= kMaxTemplateDepth) {
    outer.fail("templates nested less than 16 deep (is \"" + name + "\" including itself?)");
    return nullptr;
  }
  std::string error;
  const nlohmann::json* json = resources_.templateJson(name, error);
  if (!json) {
    outer.fail("the name of a template: " + error);
    return nullptr;
  }
  // The template gets its own reader, so its errors carry its own file and JSON path. The outer
  // reader then wraps that text at the place where the template was used.
  FieldReader r(&resources_, resources_.templateFile(name).string());
  if (!json->is_object()) {
    r.fail("one node object");
    outer.fail("a template that loads: " + r.error());
    return nullptr;
  }
  templateStack_.push_back(name);
  auto node = buildNode(*json, r, depth + 1, /*fileRoot=*/true);
  templateStack_.pop_back();
  Node* root = node.get();
  // Resolved before the including node applies its overrides, so paths are looked up in the
  // template's tree as its file describes it, without later renames or added children.
  if (node && !r.resolveReferences([root](const std::string& path) { return root->find(path); })) {
    node.reset();
  }
  if (!node) {
    outer.fail("a template that loads: " + r.error());
    return nullptr;
  }
  return node;
}

std::unique_ptr<Node> SceneLoader::buildNode(const nlohmann::json& j, FieldReader& r, int depth,
                                             bool fileRoot) {
  if (!j.is_object()) {
    r.fail("a node object");
    return nullptr;
  }
  std::unique_ptr<Node> node;
  // The template is built first and the remaining keys are applied on top, which is what makes
  // them overrides.
  if (auto it = j.find("template"); it != j.end()) {
    PathScope s(r, "template");
    if (!it->is_string()) {
      r.fail("a template name");
      return nullptr;
    }
    node = buildTemplate(it->get<std::string>(), r, depth);
    if (!node) return nullptr;
  } else {
    node = std::make_unique<Node>();
  }
  if (!applyNodeKeys(*node, j, r, depth, fileRoot)) return nullptr;
  return node;
}

std::unique_ptr<Scene> SceneLoader::buildSceneFromJson(const std::string& name, const nlohmann::json& json,
                                                       const std::string& file, std::string& error) {
  FieldReader r(&resources_, file);
  auto scene = std::make_unique<Scene>(name);
  auto nodes = json.is_object() ? json.find("nodes") : json.end();
  // The order of these tests matters: `nodes` is dereferenced only once it is known to point at an
  // entry.
  if (!json.is_object() || nodes == json.end() || !nodes->is_array()) {
    r.fail("an object with a \"nodes\" list");
    error = r.error();
    return nullptr;
  }
  for (auto& [key, value] : json.items()) {
    if (key == kGeneratedByKey && markerNamesAGenerator(value, r)) continue;
    if (key != "nodes") {  // a marker that names nothing has failed already: its error is kept
      PathScope s(r, key);
      r.fail("only \"nodes\" at the top of a scene file");
      error = r.error();
      return nullptr;
    }
  }
  r.pushPath("nodes");
  for (size_t i = 0; i < nodes->size(); ++i) {
    PathScope s(r, std::to_string(i));
    auto node = buildNode((*nodes)[i], r, 0);
    if (!node) {
      error = r.error();
      return nullptr;
    }
    bool keep = false;
    // Read from the scene's own entry, so a "persistent" key inside a template file's root has no
    // effect here.
    if (!readOptional((*nodes)[i], "persistent", keep, r)) {
      error = r.error();
      return nullptr;
    }
    Node* root = scene->addRoot(std::move(node));
    if (keep) scene->requestPersistent(root);
  }
  r.popPath();
  Scene* raw = scene.get();
  // Waits until all roots are added, so a component under the first root can refer to a node under
  // the last.
  if (!r.resolveReferences([raw](const std::string& path) { return raw->findPath(path); })) {
    error = r.error();
    return nullptr;
  }
  return scene;
}

std::unique_ptr<Scene> SceneLoader::buildScene(const std::string& name, std::string& error) {
  auto file = resources_.sceneFile(name);
  // Refuses an empty name and any name containing "..", even inside a word as in "a..b", before
  // the file is read.
  if (name.empty() || name.find("..") != std::string::npos) {
    error = "no scene named \"" + name + "\"";
    return nullptr;
  }
  auto json = readJsonFile(file, error);
  if (!json) return nullptr;
  return buildSceneFromJson(name, *json, logPath(file), error);
}

std::unique_ptr<Node> SceneLoader::instantiate(const std::string& templateName, std::string& error) {
  FieldReader r(&resources_, "template " + templateName);
  auto node = buildTemplate(templateName, r, 0);
  if (!node) error = r.error();
  return node;
}

namespace {
// The template's nodes, or null with the loader's reason logged.
std::unique_ptr<Node> buildTemplate(Runtime& rt, const TemplateRef& templ) {
  // A new loader for each call starts with an empty template stack.
  SceneLoader loader(*rt.resources);
  std::string error;
  auto node = loader.instantiate(templ.name, error);
  if (!node) logError(error);
  return node;
}
}  // namespace

Node* instantiateTemplate(const TemplateRef& templ, Node* parent) {
  Runtime* rt = Runtime::current();
  if (!rt || !rt->resources) return nullptr;
  auto node = buildTemplate(*rt, templ);
  if (!node) return nullptr;
  // goLive is not called on this branch; it is meant for trees without a live parent.
  if (parent) return parent->addChild(std::move(node));
  Scene* scene = rt->scenes.active();
  // Without an active scene there is nowhere to put the root, so the built tree is destroyed on
  // return.
  if (!scene) return nullptr;
  Node* raw = scene->addRoot(std::move(node));
  raw->goLive();
  return raw;
}

Node* instantiatePersistentTemplate(const TemplateRef& templ) {
  Runtime* rt = Runtime::current();
  if (!rt || !rt->resources) return nullptr;
  auto node = buildTemplate(*rt, templ);
  if (!node) return nullptr;
  Node* raw = rt->scenes.persistent().addRoot(std::move(node));
  // Unlike instantiateTemplate, the tree is kept when no scene is active, but it is returned not
  // yet live.
  if (rt->scenes.active()) raw->goLive();
  return raw;
}

}  // namespace eng
