// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds node trees from scene files (assets/scenes/<name>.json) and resource templates
// (assets/templates/<name>.json). A node is
//
//   { "name": "Button", "active": true, "anchorMin": [0, 0], "anchorMax": [1, 1],
//     "pivot": [0.5, 0.5], "pos": [0, 120], "size": [200, 200], "z": 0,
//     "rot": [0, 0, 45] (or a number: about z), "scale": [1, 1, 1] (or [x, y], or a number),
//     "persistent": false,
//     "components": [ { "type": "Image", "sprite": "ui/button", "color": "#ffffff" } ],
//     "children": [ ... ] }
//
// or { "template": "frame/FadeManager", ...the same keys, overriding the template's root:
// listed components of a type the root already has set its fields, others are added; children
// are appended }. A scene file is { "nodes": [ ... ] }, a template file is one node. Node and
// component references are paths from the file's root: in a scene the first name is a root
// node's, in a template "." is the template's root. A generated file may name its generator at
// its top (engine/files/generated_file.h); the loader skips that one key.
//
// Errors name the file, the JSON path and what was expected; nothing half-built is returned.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/field_reader.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace eng {

class Resources;

class SceneLoader {
 public:
  explicit SceneLoader(Resources& resources) : resources_(resources) {}

  /// The scene named, not yet live; null with `error` set on any problem.
  std::unique_ptr<Scene> buildScene(const std::string& name, std::string& error);
  /// A scene from JSON already read (tests, the content check); `file` names it in errors.
  std::unique_ptr<Scene> buildSceneFromJson(const std::string& name, const nlohmann::json& json,
                                            const std::string& file, std::string& error);
  /// A new tree from a template, not yet live; null with `error` set.
  std::unique_ptr<Node> instantiate(const std::string& templateName, std::string& error);

 private:
  // fileRoot: j is the top of a template file, where the generator marker may stand.
  std::unique_ptr<Node> buildNode(const nlohmann::json& j, FieldReader& r, int depth,
                                  bool fileRoot = false);
  bool applyNodeKeys(Node& node, const nlohmann::json& j, FieldReader& r, int depth, bool fileRoot);
  bool applyComponent(Node& node, const nlohmann::json& j, FieldReader& r);
  std::unique_ptr<Node> buildTemplate(const std::string& name, FieldReader& outer, int depth);

  Resources& resources_;
  std::vector<std::string> templateStack_;  // templates being built, outermost first
};

/// Instantiates a template under a parent (or as a root of the active scene when parent is
/// null) and starts its lifecycle. Null, with one log line, when it cannot be built.
Node* instantiateTemplate(const TemplateRef& templ, Node* parent);
/// Instantiates a template as a root that survives scene loads. Its lifecycle starts now when a
/// scene is running, else with the first scene. Null, with one log line, when it cannot be built.
Node* instantiatePersistentTemplate(const TemplateRef& templ);

}  // namespace eng
