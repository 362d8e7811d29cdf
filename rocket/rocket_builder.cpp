// SPDX-License-Identifier: GPL-3.0-or-later
#include "rocket/rocket_builder.h"

#include <string>

#include "catalog/rocket_store.h"
#include "engine/core/log.h"
#include "engine/physics/trigger_body.h"
#include "engine/physics/trigger_listener.h"
#include "engine/runtime/resources.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/image.h"

namespace {

/// The direct child with exactly that name, or null.
eng::Node* directChild(const eng::Node* parent, std::string_view name) {
  // Looks at the parent without a null check, so callers must pass a node.
  for (const auto& c : parent->children()) {
    if (c->name() == name) return c.get();
  }
  return nullptr;
}

std::string numbered(std::string_view name, int number) { return std::string(name) + std::to_string(number); }

/// The first existing child name + 1 … name + 9.
eng::Node* firstNumberedChild(const eng::Node* parent, std::string_view name) {
  // Gaps in the numbering are passed over: with only wing3 and wing5 present, wing3 is returned.
  if (!parent) return nullptr;
  for (int n = 1; n < RocketBuilder::kMaxParts; ++n) {
    if (eng::Node* c = directChild(parent, numbered(name, n))) return c;
  }
  return nullptr;
}

/// The template at `index`; the list's first one, with a log line, when the index has none.
const eng::TemplateRef* pickTemplate(const std::vector<eng::TemplateRef>& list, int index,
                                     std::string_view what) {
  // The result points into the caller's list, so it holds only while that list is left unchanged.
  if (index >= 0 && index < static_cast<int>(list.size())) return &list[index];
  if (list.empty()) {
    eng::logError("no rocket template for ", what, " ", index, ", and none to fall back on");
    return nullptr;
  }
  eng::logWarning("no rocket template for ", what, " ", index, "; building the first one");
  return &list.front();
}

}  // namespace

// Reads the stored choice, makes the rocket as a detached node, trims and configures it, and only
// then attaches it to the parent. Every early return gives back an empty result, with rocket null
// and nothing added to the parent.
BuiltRocket RocketBuilder::build(const std::vector<eng::TemplateRef>& readyMade,
                                 const std::vector<eng::TemplateRef>& customBodies, eng::Node* parent,
                                 eng::Vec2 offset, bool isRigid) {
  BuiltRocket built;
  eng::Runtime* rt = eng::Runtime::current();
  if (!parent || !rt || !rt->resources) {
    eng::logError("RocketBuilder::build needs a parent node and a running engine");
    return built;
  }
  int type = RocketStore::type();
  int body = 0, wing = 0, skirt = 0;
  RocketStore::parts(body, wing, skirt);
  bool custom = RocketStore::isCustom(type);
  const eng::TemplateRef* templ =
      custom ? pickTemplate(customBodies, body, "custom body") : pickTemplate(readyMade, type, "rocket type");
  // Null only when the chosen list is empty, because a bad index falls back to the first template.
  if (!templ) return built;

  eng::SceneLoader loader(*rt->resources);
  std::string error;
  // The node belongs to this unique_ptr until it is attached, so a return before that would free
  // it.
  std::unique_ptr<eng::Node> node = loader.instantiate(templ->name, error);
  if (!node) {
    eng::logError(error);
    return built;
  }
  // Variants go before the rocket comes alive, so the removed ones never wake or collide.
  if (custom) built.flames = RocketBuilder::keepCustomParts(node.get(), wing, skirt);
  // This body is the physics component and hides the stored body number of the same name inside
  // the if.
  if (auto* body = node->getComponent<eng::TriggerBody>()) body->simulated = isRigid;
  // A rocket on show (the launch pad, the factory) hears no contacts of its own.
  if (!isRigid) {
    for (const auto& component : node->components()) {
      // Only components that listen for contacts are switched off; the rest of a rocket on show
      // keeps working.
      if (dynamic_cast<eng::TriggerListener*>(component.get())) component->setEnabled(false);
    }
  }

  // Ownership passes to the parent here. The pointers in BuiltRocket own nothing and are valid
  // only as long as the rocket's nodes exist.
  eng::Node* rocket = parent->addChild(std::move(node));
  rocket->setLocalRotation({});
  rocket->setLocalScale({1, 1, 1});
  rocket->setLocalPosition({0, 0, 0});
  // Set after the position is reset to zero, so the reset cannot undo the shift. An offset of {0,
  // 0.5} moves a rocket 200 high by 100.
  rocket->setAnchoredPosition(offset.scaled(rocket->rectSize()));
  // Collected after the unwanted variants are gone, so for a custom rocket the first wing and
  // skirt found are the kept ones.
  built.burnImages = RocketBuilder::burnImages(rocket);
  built.rocket = rocket;
  return built;
}

// Stored numbers count from 0 and child names from 1. With wing 2 and skirt 0, wing3 and skirts1
// stay, and the flames of skirts1 come first because its number is reached first. A number with no
// matching child removes every variant of that part.
std::vector<eng::Node*> RocketBuilder::keepCustomParts(eng::Node* rocket, int wing, int skirt) {
  std::vector<eng::Node*> flames;
  // Interleaved as the two sets are numbered, so the lower kept number's flames come first.
  for (int n = 1; n < RocketBuilder::kMaxParts; ++n) {
    RocketBuilder::keepVariant(flames, rocket, RocketBuilder::kWingName, n, wing + 1);
    RocketBuilder::keepVariant(flames, rocket, RocketBuilder::kSkirtsName, n, skirt + 1);
  }
  return flames;
}

void RocketBuilder::keepVariant(std::vector<eng::Node*>& flames, eng::Node* rocket, std::string_view name,
                                int number, int keptNumber) {
  if (!rocket) return;
  eng::Node* part = directChild(rocket, numbered(name, number));
  if (!part) return;
  if (number != keptNumber) {
    // Destroyed at once, not later, because burnImages searches the same children by name right
    // after the build and must not find a removed variant.
    part->destroyImmediate();
    return;
  }
  // Missing flame numbers are skipped, so fire1 and fire3 alone give two flame points.
  for (int k = 1; k < RocketBuilder::kMaxFlamePoints; ++k) {
    if (eng::Node* fire = directChild(part, numbered(RocketBuilder::kFlameName, k))) flames.push_back(fire);
  }
}

// Missing parts are simply left out, so the list may be empty but holds no null entries.
std::vector<eng::Image*> RocketBuilder::burnImages(const eng::Node* rocket) {
  std::vector<eng::Image*> images;
  if (!rocket) return images;
  if (eng::Image* body = RocketBuilder::bodyImage(rocket)) images.push_back(body);
  if (const eng::Node* wing = RocketBuilder::firstWing(rocket)) {
    // Any direct child of the wing with an image counts, whatever its name; an image on the wing
    // node itself is not taken.
    for (const auto& c : wing->children()) {
      if (auto* img = c->getComponent<eng::Image>()) images.push_back(img);
    }
  }
  if (const eng::Node* skirt = RocketBuilder::firstSkirt(rocket)) {
    for (const auto& c : skirt->children()) {
      // Inside a numbered skirt the picture sits in a child called plain "skirts". Other children,
      // such as the flame points, are passed over and so are not tinted.
      if (c->name() != RocketBuilder::kSkirtsName) continue;
      if (auto* img = c->getComponent<eng::Image>()) images.push_back(img);
    }
  }
  return images;
}

eng::Image* RocketBuilder::bodyImage(const eng::Node* rocket) {
  const eng::Node* body = rocket ? directChild(rocket, RocketBuilder::kBodyName) : nullptr;
  return body ? body->getComponent<eng::Image>() : nullptr;
}

// On a custom rocket from build at most one wing is left, so this finds the kept one. On an
// untrimmed template it finds the lowest number.
eng::Node* RocketBuilder::firstWing(const eng::Node* rocket) {
  return firstNumberedChild(rocket, RocketBuilder::kWingName);
}

eng::Node* RocketBuilder::firstSkirt(const eng::Node* rocket) {
  return firstNumberedChild(rocket, RocketBuilder::kSkirtsName);
}
