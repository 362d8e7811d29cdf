// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/services_start_up.h"

#include "engine/core/log.h"
#include "engine/runtime/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loader.h"
#include "services/local_analytics.h"
#include "services/usage_hit.h"

namespace services {
namespace {
// The persistent service components, each made from the template of its own name.
constexpr const char* kPersistentTemplates[] = {"LocalAnalytics", "RemoteSettings",
                                                "UsageHit"};

// Looks the components up at each event instead of keeping pointers, so one that is absent is
// skipped and none can dangle.
void onPause(bool background) {
  eng::Runtime& rt = eng::runtime();
  if (auto* analytics = rt.scenes.findComponent<LocalAnalytics>()) analytics->onApplicationPause(background);
  if (auto* hit = rt.scenes.findComponent<UsageHit>()) hit->onApplicationPause(background);
}
}  // namespace

void startUp(eng::Engine& engine) {
  eng::logInfo("services: making the analytics, remote settings and usage hit");
  for (const char* name : kPersistentTemplates) {
    // A template that yields no node is passed over, and the remaining services are still made.
    if (eng::Node* node = eng::instantiatePersistentTemplate({name})) node->setName(name);
  }
  // Assigning replaces whatever handler the engine held before. onPause captures nothing, so it
  // has no lifetime to look after.
  engine.onPause = onPause;
}

}  // namespace services
