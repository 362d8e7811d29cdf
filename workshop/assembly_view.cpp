// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/assembly_view.h"

#include <string>

#include "base/parse.h"
#include "catalog/rocket_store.h"
#include "engine/ui/image.h"
#include "frame/screen_info.h"
#include "rocket/rocket_builder.h"
#include "rocket/rocket_flames.h"
#include "sound/sound_player.h"
#include "workshop/factory_scene.h"
#include "workshop/rocket_model.h"

namespace {

/// The children name1 … name9 that exist, in number order.
std::vector<eng::Node*> numberedChildren(const eng::Node* g, const char* name) {
  std::vector<eng::Node*> found;
  // Numbers start at 1 and gaps close up: with only name1 and name3 present, name3 lands at index
  // 1.
  for (int n = 1; n < RocketBuilder::kMaxParts; ++n) {
    if (eng::Node* c = g->find(name + std::to_string(n))) found.push_back(c);
  }
  return found;
}

/// Shows exactly entry `chosen` of the list (none when it lies outside).
void showOnly(const std::vector<eng::Node*>& parts, int chosen) {
  // The index counts from 0 while the node names count from 1, so chosen 0 shows the first part
  // found. A number outside the list matches nothing and hides them all.
  for (int i = 0; i < static_cast<int>(parts.size()); ++i) parts[i]->setActive(i == chosen);
}

/// A copy of the node's picture: its rect and images, and those of its shown children.
eng::Node* copyPicture(const eng::Node* src, eng::Node* parent) {
  eng::Node* copy = parent->createChild(src->name());
  copy->setAnchors(src->anchorMin(), src->anchorMax());
  copy->setPivot(src->pivot());
  copy->setAnchoredPosition(src->anchoredPosition());
  copy->setSizeDelta(src->sizeDelta());
  copy->setLocalRotation(src->localRotation());
  copy->setLocalScale(src->localScale());
  if (const auto* img = src->getComponent<eng::Image>()) {
    auto* c = copy->addComponent<eng::Image>();
    c->sprite = img->sprite;
    c->color = img->color;
    c->preserveAspect = img->preserveAspect;
    c->raycastTarget = false;  // the finger keeps talking to the button it pressed
  }
  for (const auto& child : src->children()) {
    // Hidden children are left out, so a button picture holding one child per body is copied with
    // just the one on show.
    if (child->activeSelf()) copyPicture(child.get(), copy);
  }
  return copy;
}

}  // namespace

void AssemblyView::describe(eng::Schema<AssemblyView>& s) {
  s.field("panelBody", &AssemblyView::panelBody)
      .field("panelWing", &AssemblyView::panelWing)
      .field("panelSkirts", &AssemblyView::panelSkirts)
      .field("selectors", &AssemblyView::selectors)
      .field("rockets", &AssemblyView::rockets)
      .field("dragLayer", &AssemblyView::dragLayer)
      .field("partPictures", &AssemblyView::partPictures)
      .field("fitSound", &AssemblyView::fitSound)
      .message("PushType", &AssemblyView::PushType);
}
PLOMET_COMPONENT(AssemblyView);

void AssemblyView::Init(FactoryScene* factory, ScreenInfo& screen) {
  scene = factory;
  scrInfo = &screen;
  RocketStore::parts(chosenBody, chosenWing, chosenSkirt);
  // A stored body without a base would leave the stand empty: show the first body instead.
  if (chosenBody < 0 || chosenBody >= static_cast<int>(rockets.size())) chosenBody = 0;
  openCategory = kBody;
  // Wing and skirt numbers need no such check, as showOnly copes with any number. The parts must
  // be collected before the flame search and showRocket below, which both read rocketParts.
  collectRocketParts();
  rocketFlames.clear();
  for (const RocketParts& info : rocketParts) {
    auto* fires = info.base ? info.base->getComponent<RocketFlames>() : nullptr;
    // Bases without flames are left out here, so update can use each entry without a null check.
    if (!fires) continue;
    // Every variant's flames: the shown wing's and skirt's burn, the hidden ones go with them.
    std::vector<eng::Node*> flames;
    for (const auto* parts : {&info.wings, &info.skirts}) {
      for (eng::Node* part : *parts) {
        // Flame points are numbered from 1 as the parts are, and a missing number is skipped
        // without ending the search.
        for (int k = 1; k < RocketBuilder::kMaxFlamePoints; ++k) {
          if (eng::Node* f = part->find(RocketBuilder::kFlameName + std::to_string(k))) flames.push_back(f);
        }
      }
    }
    rocket_model::quiet(info.base, flames);
    rocketFlames.push_back(fires);
  }
  showRocket();
  showCategory();
}

void AssemblyView::collectRocketParts() {
  rocketParts.clear();
  for (eng::Node* base : rockets) {
    RocketParts info;
    info.base = base;
    if (base) {
      info.wings = numberedChildren(base, RocketBuilder::kWingName);
      info.skirts = numberedChildren(base, RocketBuilder::kSkirtsName);
    }
    // Added even for a null base, with empty lists, so that an index in rocketParts stays the body
    // number.
    rocketParts.push_back(std::move(info));
  }
}

void AssemblyView::showRocket() {
  for (int i = 0; i < static_cast<int>(rocketParts.size()); ++i) {
    RocketParts& info = rocketParts[i];
    if (!info.base) continue;
    // Just the chosen base has its parts set; the others are hidden whole and get theirs when they
    // are chosen. The wing and skirt numbers carry over from one body to the next.
    if (i == chosenBody) {
      showOnly(info.wings, chosenWing);
      showOnly(info.skirts, chosenSkirt);
    }
    info.base->setActive(i == chosenBody);
  }
  showPartPictures();
}

void AssemblyView::showPartPictures() {
  // For body 2 the child named "body2" is shown and its siblings are hidden.
  const std::string shown = "body" + std::to_string(chosenBody);
  for (eng::Node* picture : partPictures) {
    if (!picture) continue;
    for (const auto& c : picture->children()) c->setActive(c->name() == shown);
  }
}

void AssemblyView::showCategory() {
  for (int i = 0; i < static_cast<int>(selectors.size()); ++i) {
    if (selectors[i]) selectors[i]->setActive(i == openCategory);
  }
  eng::Node* panels[] = {panelBody, panelWing, panelSkirts};
  // A number outside the three categories has already cleared the highlights above, but the panels
  // stay as they were.
  if (openCategory < kBody || openCategory > kSkirts) return;
  for (int i = 0; i < 3; ++i) {
    if (panels[i]) panels[i]->setActive(i == openCategory);
  }
}

void AssemblyView::PushType(std::string_view arg) {
  int n = Parse::numberOr(arg, 0);
  // Pushing the open tab again changes nothing, so a drag in progress goes on.
  if (n == openCategory) return;
  openCategory = n;
  // A copy being dragged from the panel that closes would never see its finger lift.
  holding_.reset();
  dropDragCopy();
  showCategory();
}

void AssemblyView::fitPart(int n) {
  if (stored) return;
  // The part number alone doesn't tell its category; the open tab does. That holds for a pressed
  // part because PushType lets go of it whenever the tab changes.
  int* chosen = openCategory == kBody     ? &chosenBody
                : openCategory == kWing   ? &chosenWing
                : openCategory == kSkirts ? &chosenSkirt
                                          : nullptr;
  if (!chosen) {
    showRocket();
    return;
  }
  // The part already on the rocket is neither shown again nor heard again.
  if (*chosen == n) return;
  *chosen = n;
  showRocket();
  if (scene && scene->snd && fitSound) scene->snd->PlaySoundSE(fitSound);
}

void AssemblyView::save() {
  RocketStore::setParts(chosenBody, chosenWing, chosenSkirt);
  // From here partPressed and fitPart both return early, so the rocket on show stays the one just
  // stored.
  stored = true;
  holding_.reset();
  dropDragCopy();
}

void AssemblyView::dropDragCopy() {
  // Callers needn't check for a copy first: without one, just the handle is emptied.
  if (eng::Node* copy = dragCopy.get()) copy->destroyImmediate();
  dragCopy = {};
}

void AssemblyView::partPressed(int finger, eng::Vec2 v, int part, eng::Node* picture) {
  // The stored check comes first, so that after storing no finger takes hold at all.
  if (stored || !holding_.press(finger)) return;
  pressedPart = part;
  pressedPicture = picture;
  // Kept in canvas units, since partDragged adds the differences to an anchored position. No copy
  // is made yet: a plain tap fits the part without one.
  fingerPos = scrInfo ? scrInfo->scrToCnv(v) : v;
  dropDragCopy();
}

void AssemblyView::partDragged(int finger, eng::Vec2 v) {
  if (!holding_.move(finger)) return;
  const eng::Vec2 at = scrInfo ? scrInfo->scrToCnv(v) : v;
  // The copy moves by the finger's step, not to the finger itself, so it keeps the offset at which
  // it was grabbed: from (100, 50) to (110, 50) shifts it by (10, 0).
  const eng::Vec2 moved = at - fingerPos;
  fingerPos = at;
  eng::Node* copy = dragCopy.get();
  // The first move makes the copy and then falls through to the shift below, so that step isn't
  // lost.
  if (!copy) {
    if (!pressedPicture || !pressedPicture->parent() || !dragLayer) return;
    // Made beside the picture, then moved keeping its place, so it starts right over it.
    copy = copyPicture(pressedPicture, pressedPicture->parent());
    copy->setParent(dragLayer, true);
    dragCopy = copy;
  }
  copy->setAnchoredPosition(copy->anchoredPosition() + moved);
}

void AssemblyView::partReleased(int finger, eng::Vec2) {
  if (!holding_.release(finger)) return;
  // Heard at each accepted release, whereas the sound in fitPart needs a real change of part.
  if (scene) scene->PushBtnSound();
  fitPart(pressedPart);
  dropDragCopy();
}

void AssemblyView::update() {
  // Hidden bases are set too, so a newly chosen body needs no step of its own.
  for (RocketFlames* f : rocketFlames) f->setFire(1);
}
