// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/rocket_select_ctrl.h"

#include <string>

#include "app/android_info.h"
#include "app/screen_info.h"
#include "catalog/app_file_rocket.h"
#include "engine/ui/image.h"
#include "game/rocket_fires.h"
#include "sound/main_sound.h"
#include "workshop/rocket_model.h"
#include "workshop/s03_factory.h"

namespace {

/// The children name1 … name9 that exist, in number order.
std::vector<eng::Node*> numberedChildren(const eng::Node* g, const char* name) {
  // Missing numbers are skipped, so after a gap an entry's index no longer follows from its name:
  // name1 and name3 alone become entries 0 and 1. The number _MaxParts itself is not looked for.
  std::vector<eng::Node*> found;
  for (int n = 1; n < AppFileRocket::_MaxParts; ++n) {
    if (eng::Node* c = g->find(name + std::to_string(n))) found.push_back(c);
  }
  return found;
}

/// Shows exactly entry `chosen` of the list (none when it lies outside).
void showOnly(const std::vector<eng::Node*>& parts, int chosen) {
  // Entries are used without a null check, which holds because numberedChildren stores only
  // children it has found.
  for (int i = 0; i < static_cast<int>(parts.size()); ++i) parts[i]->setActive(i == chosen);
}

/// A copy of the node's picture: its rect and images, and those of its shown children.
eng::Node* copyPicture(const eng::Node* src, eng::Node* parent) {
  // Only the rect and the image are carried over, not the node's other components, so the copy is
  // a picture and does not act as a button.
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
    // Hidden children are left out, such as the pictures for other bodies that showPartsPictures
    // has switched off.
    if (child->activeSelf()) copyPicture(child.get(), copy);
  }
  return copy;
}

}  // namespace

void rocketSelectCtrl::describe(eng::Schema<rocketSelectCtrl>& s) {
  s.field("panelBody", &rocketSelectCtrl::panelBody)
      .field("panelWing", &rocketSelectCtrl::panelWing)
      .field("panelSkirts", &rocketSelectCtrl::panelSkirts)
      .field("selectors", &rocketSelectCtrl::selectors)
      .field("rockets", &rocketSelectCtrl::rockets)
      .field("parentDragParts", &rocketSelectCtrl::parentDragParts)
      .field("partsPictures", &rocketSelectCtrl::partsPictures)
      .field("seFit", &rocketSelectCtrl::seFit)
      .message("PushType", &rocketSelectCtrl::PushType);
}
PLOMET_COMPONENT(rocketSelectCtrl);

// The order matters: the stored numbers come first, then makeRocketInfo lists the parts, then
// their flames are gathered, and the display comes last. Stored wing and skirt numbers are not
// brought into range; one outside its list simply shows no such part.
void rocketSelectCtrl::Init(s03Factory* _ctrl, ScreenInfo& _scrInfo) {
  ctrl = _ctrl;
  scrInfo = &_scrInfo;
  AppFileRocket::getRocketParts(selectRocketBase, selectWingNo, selectSkirtsNo);
  // A stored body without a base would leave the stand empty: show the first body instead.
  if (selectRocketBase < 0 || selectRocketBase >= static_cast<int>(rockets.size())) selectRocketBase = 0;
  selectParts = kBody;
  makeRocketInfo();
  csFire.clear();
  for (const partsAccess& info : rocketInfo) {
    // A base that is missing or has no rocketFires adds nothing to csFire, so indexes into csFire
    // are not body numbers.
    auto* fires = info.rocketBase ? info.rocketBase->getComponent<rocketFires>() : nullptr;
    if (!fires) continue;
    // Every variant's flames: the shown wing's and skirt's burn, the hidden ones go with them.
    std::vector<eng::Node*> flames;
    for (const auto* parts : {&info.wings, &info.skirts}) {
      for (eng::Node* part : *parts) {
        for (int k = 1; k < AppFileRocket::_MaxFireParts; ++k) {
          if (eng::Node* f = part->find(AppFileRocket::kFireName + std::to_string(k))) flames.push_back(f);
        }
      }
    }
    // When no variant has flames the list is empty, and quiet() then keeps the ones the rocket
    // already had.
    rocket_model::quiet(info.rocketBase, flames);
    csFire.push_back(fires);
  }
  dispRocket();
  dispParts();
}

void rocketSelectCtrl::makeRocketInfo() {
  rocketInfo.clear();
  for (eng::Node* base : rockets) {
    partsAccess info;
    info.rocketBase = base;
    if (base) {
      info.wings = numberedChildren(base, AppFileRocket::kWingName);
      info.skirts = numberedChildren(base, AppFileRocket::kSkirtsName);
    }
    // A null base still gets an entry, so that an index into rocketInfo stays the body number.
    rocketInfo.push_back(std::move(info));
  }
}

// Only the chosen base has its parts set, and that happens before it is switched on, so it does
// not appear with the parts of an earlier choice. The wing and skirt numbers are kept when the
// body changes: the new body wears the same ones.
void rocketSelectCtrl::dispRocket() {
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

void rocketSelectCtrl::showPartsPictures() {
  // For body number 1 the child named "body1" is shown in each picture and its other children are
  // hidden.
  const std::string shown = "body" + std::to_string(selectRocketBase);
  for (eng::Node* picture : partsPictures) {
    if (!picture) continue;
    for (const auto& c : picture->children()) c->setActive(c->name() == shown);
  }
}

void rocketSelectCtrl::dispParts() {
  for (int i = 0; i < static_cast<int>(selectors.size()); ++i) {
    if (selectors[i]) selectors[i]->setActive(i == selectParts);
  }
  eng::Node* panels[] = {panelBody, panelWing, panelSkirts};
  // The tab number comes from text and may lie outside the three categories; the panels then stay
  // as they were.
  if (selectParts < kBody || selectParts > kSkirts) return;
  for (int i = 0; i < 3; ++i) {
    if (panels[i]) panels[i]->setActive(i == selectParts);
  }
}

void rocketSelectCtrl::PushType(std::string_view arg) {
  int n = AndroidInfo::tryParse(arg, 0);
  // Pressing the open tab again changes nothing, and a copy being dragged stays.
  if (n == selectParts) return;
  selectParts = n;
  // A copy being dragged from the panel that closes would never see its finger lift.
  dropDragCopy();
  dispParts();
}

void rocketSelectCtrl::pushParts(int n) {
  // Points at the number that belongs to the open category, so the compare and the store below
  // serve body, wing and skirt alike. With no valid category there is nothing to store, and the
  // rocket is only shown again.
  int* chosen = selectParts == kBody ? &selectRocketBase
                : selectParts == kWing ? &selectWingNo
                : selectParts == kSkirts ? &selectSkirtsNo
                                         : nullptr;
  if (!chosen) {
    dispRocket();
    return;
  }
  // Choosing the part that is already on ends here, without a redraw or the fitting sound.
  if (*chosen == n) return;
  *chosen = n;
  dispRocket();
  if (ctrl && ctrl->snd && seFit) ctrl->snd->PlaySoundSE(seFit);
}

// Until this is called, choices live only in the select members and the stored rocket keeps its
// old parts.
void rocketSelectCtrl::save() { AppFileRocket::setRocketParts(selectRocketBase, selectWingNo, selectSkirtsNo); }

void rocketSelectCtrl::dropDragCopy() {
  if (eng::Node* copy = insGo.get()) copy->destroyImmediate();
  insGo = {};
}

// Remembers the button's part and picture and where the finger is. The copy is made by the first
// drag, so a plain tap creates none. A copy left from an earlier press is removed here, before
// psGo can be used for a new one.
void rocketSelectCtrl::PushPartsDown(eng::Vec2 v, int n, eng::Node* go) {
  psNo = n;
  psGo = go;
  nowPos = scrInfo ? scrInfo->scrToCnv(v) : v;
  dropDragCopy();
}

void rocketSelectCtrl::PushPartsDrag(eng::Vec2 v) {
  const eng::Vec2 at = scrInfo ? scrInfo->scrToCnv(v) : v;
  // The copy moves by the step since the last event, not to the finger itself, so it keeps the
  // grip it was taken by: from (100, 50) to (104, 47) adds (4, -3). nowPos moves on even when no
  // copy can be made, which keeps a later step from jumping.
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

// The part comes from psNo, so PushPartsDown has to have run for this press; the place of the
// release plays no part.
void rocketSelectCtrl::PushPartsOver(eng::Vec2) {
  if (ctrl) ctrl->PushBtnSound();
  pushParts(psNo);
  dropDragCopy();
}

// csFire is filled by Init with components it has found, so there is nothing to light before Init
// and no null to check for after it.
void rocketSelectCtrl::update() {
  for (rocketFires* f : csFire) f->setFire(1);
}
