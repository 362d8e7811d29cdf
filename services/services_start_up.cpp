// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/services_start_up.h"

#include "engine/core/log.h"
#include "engine/runtime/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loader.h"

namespace services {
namespace {
// The persistent service components, each made from the template of its own name.
constexpr const char* kPersistentTemplates[] = {"FirebaseRemoteConfigVariables"};
}  // namespace

void startUp(eng::Engine&) {
  eng::logInfo("Firebase RuntimeInitializer::InitializeBeforeSceneLoad() called.");
  for (const char* name : kPersistentTemplates) {
    if (eng::Node* node = eng::instantiatePersistentTemplate({name})) node->setName(name);
  }
}

}  // namespace services
