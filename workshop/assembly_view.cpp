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
  for (int n = 1; n < RocketBuilder::kMaxParts; ++n) {
    if (eng::Node* c = g->find(name + std::to_string(n))) found.push_back(c);
  }
  return found;
}

/// Shows exactly entry `chosen` of the list (none when it lies outside).
void showOnly(const std::vector<eng::Node*>& parts, int chosen) {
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
      .field("parentDragParts", &AssemblyView::parentDragParts)
      .field("partsPictures", &AssemblyView::partsPictures)
      .field("seFit", &AssemblyView::seFit)
      .message("PushType", &AssemblyView::PushType);
}
PLOMET_COMPONENT(AssemblyView);

void AssemblyView::Init(FactoryScene* _ctrl, ScreenInfo& _scrInfo) {
  ctrl = _ctrl;
  scrInfo = &_scrInfo;
  RocketStore::parts(selectRocketBase, selectWingNo, selectSkirtsNo);
  // A stored body without a base would leave the stand empty: show the first body instead.
  if (selectRocketBase < 0 || selectRocketBase >= static_cast<int>(rockets.size())) selectRocketBase = 0;
  selectParts = kBody;
  makeRocketInfo();
  csFire.clear();
  for (const partsAccess& info : rocketInfo) {
    auto* fires = info.rocketBase ? info.rocketBase->getComponent<RocketFlames>() : nullptr;
    if (!fires) continue;
    // Every variant's flames: the shown wing's and skirt's burn, the hidden ones go with them.
    std::vector<eng::Node*> flames;
    for (const auto* parts : {&info.wings, &info.skirts}) {
      for (eng::Node* part : *parts) {
        for (int k = 1; k < RocketBuilder::kMaxFlamePoints; ++k) {
          if (eng::Node* f = part->find(RocketBuilder::kFlameName + std::to_string(k))) flames.push_back(f);
        }
      }
    }
    rocket_model::quiet(info.rocketBase, flames);
    csFire.push_back(fires);
  }
  dispRocket();
  dispParts();
}

void AssemblyView::makeRocketInfo() {
  rocketInfo.clear();
  for (eng::Node* base : rockets) {
    partsAccess info;
    info.rocketBase = base;
    if (base) {
      info.wings = numberedChildren(base, RocketBuilder::kWingName);
      info.skirts = numberedChildren(base, RocketBuilder::kSkirtsName);
    }
    rocketInfo.push_back(std::move(info));
  }
}

void AssemblyView::dispRocket() {
  for (int i = 0; i < static_cast<int>(rocketInfo.size()); ++i) {
    partsAccess& info = rocketInfo[i];
    if (!info.rocketBase) continue;
    if (i == selectRocketBase) {
      showOnly(info.wings, selectWingNo);
      showOnly(info.skirts, selectSkirtsNo);
    }
    info.rocketBase->setActive(i == selectRocketBase);
  }
  showPartsPictures();
}

void AssemblyView::showPartsPictures() {
  const std::string shown = "body" + std::to_string(selectRocketBase);
  for (eng::Node* picture : partsPictures) {
    if (!picture) continue;
    for (const auto& c : picture->children()) c->setActive(c->name() == shown);
  }
}

void AssemblyView::dispParts() {
  for (int i = 0; i < static_cast<int>(selectors.size()); ++i) {
    if (selectors[i]) selectors[i]->setActive(i == selectParts);
  }
  eng::Node* panels[] = {panelBody, panelWing, panelSkirts};
  if (selectParts < kBody || selectParts > kSkirts) return;
  for (int i = 0; i < 3; ++i) {
    if (panels[i]) panels[i]->setActive(i == selectParts);
  }
}

void AssemblyView::PushType(std::string_view arg) {
  int n = Parse::numberOr(arg, 0);
  if (n == selectParts) return;
  selectParts = n;
  // A copy being dragged from the panel that closes would never see its finger lift.
  dropDragCopy();
  dispParts();
}

void AssemblyView::pushParts(int n) {
  int* chosen = selectParts == kBody ? &selectRocketBase
                : selectParts == kWing ? &selectWingNo
                : selectParts == kSkirts ? &selectSkirtsNo
                                         : nullptr;
  if (!chosen) {
    dispRocket();
    return;
  }
  if (*chosen == n) return;
  *chosen = n;
  dispRocket();
  if (ctrl && ctrl->snd && seFit) ctrl->snd->PlaySoundSE(seFit);
}

void AssemblyView::save() { RocketStore::setParts(selectRocketBase, selectWingNo, selectSkirtsNo); }

void AssemblyView::dropDragCopy() {
  if (eng::Node* copy = insGo.get()) copy->destroyImmediate();
  insGo = {};
}

void AssemblyView::PushPartsDown(eng::Vec2 v, int n, eng::Node* go) {
  psNo = n;
  psGo = go;
  nowPos = scrInfo ? scrInfo->scrToCnv(v) : v;
  dropDragCopy();
}

void AssemblyView::PushPartsDrag(eng::Vec2 v) {
  const eng::Vec2 at = scrInfo ? scrInfo->scrToCnv(v) : v;
  const eng::Vec2 moved = at - nowPos;
  nowPos = at;
  eng::Node* copy = insGo.get();
  if (!copy) {
    if (!psGo || !psGo->parent() || !parentDragParts) return;
    // Made beside the picture, then moved keeping its place, so it starts right over it.
    copy = copyPicture(psGo, psGo->parent());
    copy->setParent(parentDragParts, true);
    insGo = copy;
  }
  copy->setAnchoredPosition(copy->anchoredPosition() + moved);
}

void AssemblyView::PushPartsOver(eng::Vec2) {
  if (ctrl) ctrl->PushBtnSound();
  pushParts(psNo);
  dropDragCopy();
}

void AssemblyView::update() {
  for (RocketFlames* f : csFire) f->setFire(1);
}
