// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/rocket_model.h"

#include <string>

#include "catalog/rocket_store.h"
#include "engine/core/log.h"
#include "engine/physics/trigger_body.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loader.h"
#include "rocket/rocket_builder.h"
#include "rocket/rocket_flames.h"

namespace rocket_model {

// Null also comes back when there is no parent, no running runtime or no resources, or when the
// template fails to load; the parent gains no child in any of these cases.
eng::Node* buildStoredCustom(const std::vector<eng::TemplateRef>& customTemplates, eng::Node* parent) {
  eng::Runtime* rt = eng::Runtime::current();
  if (customTemplates.empty() || !parent || !rt || !rt->resources) return nullptr;
  int body = 0, wing = 0, skirt = 0;
  RocketStore::parts(body, wing, skirt);
  // With three templates, 0 to 2 pass unchanged, while 3 or -1 becomes 0, so the index below stays
  // in range.
  if (body < 0 || body >= static_cast<int>(customTemplates.size())) body = 0;
  eng::SceneLoader loader(*rt->resources);
  std::string error;
  std::unique_ptr<eng::Node> node = loader.instantiate(customTemplates[body].name, error);
  if (!node) {
    eng::logError(error);
    return nullptr;
  }
  // Must run before the move below, which leaves `node` null.
  std::vector<eng::Node*> flames = RocketBuilder::keepCustomParts(node.get(), wing, skirt);
  eng::Node* rocket = parent->addChild(std::move(node));
  quiet(rocket, flames);
  return rocket;
}

void quiet(eng::Node* rocket, const std::vector<eng::Node*>& flames) {
  if (!rocket) return;
  if (auto* body = rocket->getComponent<eng::TriggerBody>()) body->simulated = false;
  if (auto* fires = rocket->getComponent<RocketFlames>()) {
    // Set before Init() so that it runs with the new list; an empty list leaves the component's
    // own flames in place.
    if (!flames.empty()) fires->flames = flames;
    fires->Init();
  }
}

}  // namespace rocket_model
