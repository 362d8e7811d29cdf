// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/app_file_rocket.h"

#include <string>

#include "app/android_info.h"
#include "engine/core/log.h"
#include "engine/physics/trigger_body.h"
#include "engine/runtime/resources.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/image.h"

namespace {

/// The direct child with exactly that name, or null.
eng::Node* directChild(const eng::Node* g, std::string_view name) {
  // Only direct children are searched and the whole name must match, so "skirts1" is never taken
  // for "skirts".
  for (const auto& c : g->children()) {
    if (c->name() == name) return c.get();
  }
  return nullptr;
}

std::string numbered(std::string_view name, int no) { return std::string(name) + std::to_string(no); }

/// The first existing child name + 1 … name + 9.
eng::Node* firstNumberedChild(const eng::Node* g, std::string_view name) {
  if (!g) return nullptr;
  // Gaps in the numbering are passed over. In a custom rocket that keepRocketParts has pruned, the
  // wing or skirt left is the one found: with w = 3, wing1 to wing3 are gone and wing4 is
  // returned.
  for (int n = 1; n < AppFileRocket::_MaxParts; ++n) {
    if (eng::Node* c = directChild(g, numbered(name, n))) return c;
  }
  return nullptr;
}

/// The template at `index`; the list's first one, with a log line, when the index has none.
const eng::TemplateRef* pickTemplate(const std::vector<eng::TemplateRef>& list, int index,
                                     std::string_view what) {
  // The index comes from the preference store, so it may be negative or past the end; the size is
  // cast to int to keep the comparison signed.
  if (index >= 0 && index < static_cast<int>(list.size())) return &list[index];
  if (list.empty()) {
    eng::logError("no rocket template for ", what, " ", index, ", and none to fall back on");
    return nullptr;
  }
  eng::logWarning("no rocket template for ", what, " ", index, "; building the first one");
  return &list.front();
}

}  // namespace

void AppFileRocket::setRocketType(int no) { AndroidInfo::setPPint(kKeyRocketType, no); }

int AppFileRocket::getRocketType() { return AndroidInfo::getPPint(kKeyRocketType, kRocketTypeFirst); }

void AppFileRocket::setRocketParts(int b, int w, int s) {
  AndroidInfo::setPPintNoSave(kKeyRocketBase, b);
  AndroidInfo::setPPintNoSave(kKeyRocketWing, w);
  AndroidInfo::setPPintNoSave(kKeyRocketSkirts, s);
  AndroidInfo::setPPsave();
}

void AppFileRocket::getRocketParts(int& b, int& w, int& s) {
  b = AndroidInfo::getPPint(kKeyRocketBase, 0);
  w = AndroidInfo::getPPint(kKeyRocketWing, 0);
  s = AndroidInfo::getPPint(kKeyRocketSkirts, 0);
}

BuiltRocket AppFileRocket::makeRocket(const std::vector<eng::TemplateRef>& prehabs,
                                      const std::vector<eng::TemplateRef>& prehabCustoms, eng::Node* t,
                                      eng::Vec2 v, bool isRigid) {
  BuiltRocket built;
  eng::Runtime* rt = eng::Runtime::current();
  if (!t || !rt || !rt->resources) {
    eng::logError("makeRocket needs a parent node and a running engine");
    return built;
  }
  int type = getRocketType();
  int b = 0, w = 0, s = 0;
  getRocketParts(b, w, s);
  bool custom = isCustomRocketType(type);
  // A custom type (2 or 99) is never used as an index: the stored body number picks the template
  // instead.
  const eng::TemplateRef* templ =
      custom ? pickTemplate(prehabCustoms, b, "custom body") : pickTemplate(prehabs, type, "rocket type");
  if (!templ) return built;

  eng::SceneLoader loader(*rt->resources);
  std::string error;
  std::unique_ptr<eng::Node> node = loader.instantiate(templ->name, error);
  if (!node) {
    eng::logError(error);
    return built;
  }
  // Variants go before the rocket comes alive, so the removed ones never wake or collide.
  if (custom) built.flames = keepRocketParts(node.get(), w, s);
  if (auto* body = node->getComponent<eng::TriggerBody>()) body->simulated = isRigid;

  // Ownership passes to `t` here; `rocket` and the pointers collected in `built` only borrow from
  // that tree, so they must not be used once it is destroyed.
  eng::Node* rocket = t->addChild(std::move(node));
  rocket->setLocalRotation({});
  rocket->setLocalScale({1, 1, 1});
  rocket->setLocalPosition({0, 0, 0});
  // Set after the local position is zeroed, which would otherwise undo the shift. For example, v =
  // (0, 0.5) on a 100 × 200 rect moves the rocket by (0, 100).
  rocket->setAnchoredPosition(v.scaled(rocket->rectSize()));
  // Must run after keepRocketParts: makeRocketSub2 takes the lowest-numbered wing and skirt it
  // finds, and before the pruning that could be a variant about to be destroyed, leaving dangling
  // image pointers.
  built.burnImages = makeRocketSub2(rocket);
  built.rect = rocket;
  return built;
}

std::vector<eng::Node*> AppFileRocket::keepRocketParts(eng::Node* g, int w, int s) {
  std::vector<eng::Node*> flames;
  // Interleaved as the two sets are numbered, so the lower kept number's flames come first.
  for (int n = 1; n < _MaxParts; ++n) {
    // Stored numbers are 0-based and child names start at 1, hence the + 1. With w = 2 and s = 0,
    // skirts1 is met at n = 1 and wing3 at n = 3, so the skirt's flames lead the list. A number
    // outside 0 to 8 matches no n, and the numbered variants of that kind are all removed.
    makeRocketSub(flames, g, kWingName, n, w + 1);
    makeRocketSub(flames, g, kSkirtsName, n, s + 1);
  }
  return flames;
}

void AppFileRocket::makeRocketSub(std::vector<eng::Node*>& lst, eng::Node* g, std::string_view name,
                                  int no, int select_no) {
  if (!g) return;
  eng::Node* part = directChild(g, numbered(name, no));
  if (!part) return;
  if (no != select_no) {
    // Immediate removal matters because firstNumberedChild searches the same children by name
    // later in makeRocket.
    part->destroyImmediate();
    return;
  }
  for (int k = 1; k < _MaxFireParts; ++k) {
    if (eng::Node* fire = directChild(part, numbered(kFireName, k))) lst.push_back(fire);
  }
}

std::vector<eng::Image*> AppFileRocket::makeRocketSub2(const eng::Node* g) {
  std::vector<eng::Image*> images;
  if (!g) return images;
  if (eng::Image* body = getRocketPartsBody(g)) images.push_back(body);
  if (const eng::Node* wing = getRocketPartsWing(g)) {
    for (const auto& c : wing->children()) {
      if (auto* img = c->getComponent<eng::Image>()) images.push_back(img);
    }
  }
  if (const eng::Node* skirt = getRocketPartsSkirts(g)) {
    for (const auto& c : skirt->children()) {
      // This is the bare name without a number, so other children of the skirt, such as its flame
      // points, are not tinted; the wing loop above has no such filter.
      if (c->name() != kSkirtsName) continue;
      if (auto* img = c->getComponent<eng::Image>()) images.push_back(img);
    }
  }
  return images;
}

eng::Image* AppFileRocket::getRocketPartsBody(const eng::Node* g) {
  const eng::Node* body = g ? directChild(g, kBodyName) : nullptr;
  return body ? body->getComponent<eng::Image>() : nullptr;
}

eng::Node* AppFileRocket::getRocketPartsWing(const eng::Node* g) { return firstNumberedChild(g, kWingName); }

eng::Node* AppFileRocket::getRocketPartsSkirts(const eng::Node* g) {
  return firstNumberedChild(g, kSkirtsName);
}
