// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/spawner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "catalog/catalog.h"
#include "catalog/catalog_entries.h"
#include "catalog/object_queues.h"
#include "catalog/vector2_int.h"
#include "engine/core/log.h"
#include "engine/runtime/resources.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_loader.h"
#include "engine/time/wall_clock.h"
#include "frame/screen_info.h"
#include "engine/ui/text.h"  // the codec of the Text fields
#include "objects/heading.h"
#include "objects/space_object.h"
#include "objects/text_seeded_random.h"

namespace {

int catalogNumberCount() {
  int count = 0;
  for (const auto& row : catalogRows) {
    for (const CatalogEntry& e : row) count = std::max(count, e.no + 1);
  }
  return count;
}

}  // namespace

std::string Spawner::templateName(int no) {
  char name[32];
  std::snprintf(name, sizeof name, "objects/%03d", no);
  return name;
}

void Spawner::describe(eng::Schema<Spawner>& s) {
  s.field("parObjects", &Spawner::parObjects)
      .field("_debcomment", &Spawner::_debcomment)
      .field("btnTxt", &Spawner::btnTxt)
      .field("debInfo", &Spawner::debInfo)
      .field("txts", &Spawner::txts)
      .field("isDebugMode", &Spawner::isDebugMode)
      .field("panelAdbtns", &Spawner::panelAdbtns)
      .field("panelDebugMode", &Spawner::panelDebugMode)
      .message("PushDebugDisp", &Spawner::PushDebugDisp)
      .message("_DebugMode", &Spawner::_DebugMode)
      .message("_DebugModeEz", &Spawner::_DebugModeEz);
}

void Spawner::Init(ScreenInfo& s) {
  scrInfo = &s;
  lstObjects.clear();
  makedList.clear();
  makeLength = s.cnvH * 0.5f * kMakeLengthPerHalfCanvas;
  outLength = s.cnvH * 0.5f * kOutLengthPerHalfCanvas;

  const std::string seed = clockSeedText(eng::wallClockNow());
  rand_cate = makeTextSeededRandom("CATEGORY" + seed);
  rand_no1 = makeTextSeededRandom("OBJECTS_ID" + seed);
  rand_no2 = makeTextSeededRandom("UNIQUE_NO" + seed);

  loadPrehabs();
  if (parObjects) {
    for (const auto& child : parObjects->children()) child->setActive(false);
  }
}

void Spawner::loadPrehabs() {
  prehabs.assign(catalogNumberCount(), eng::TemplateRef{});
  eng::Runtime* rt = eng::Runtime::current();
  if (!rt || !rt->resources) return;
  for (std::size_t no = 0; no < prehabs.size(); ++no) {
    const std::string name = templateName(static_cast<int>(no));
    if (rt->resources->hasTemplate(name)) prehabs[no].name = name;
  }
}

bool Spawner::hasTemplate(int no) const {
  return no >= 0 && no < static_cast<int>(prehabs.size()) && !prehabs[no].empty();
}

void Spawner::objectsRun(bool isMove) {
  isAllRun = isMove;
  for (SpaceObject* o : lstObjects) {
    if (eng::Runtime::isAlive(o)) o->setRun(isAllRun);
  }
}

void Spawner::removeAt(std::size_t i) {
  SpaceObject* o = lstObjects[i];
  lstObjects.erase(lstObjects.begin() + static_cast<std::ptrdiff_t>(i));
  o->MyDestroy();
  o->node()->destroy();
}

void Spawner::moveObjects(eng::Vec2 v, float deg, eng::Vec2 rPos) {
  if (!isAllRun || !scrInfo) return;
  const float outRange = outLength / scrInfo->debObjSize;
  for (mi = static_cast<std::int32_t>(lstObjects.size()) - 1; mi >= 0; --mi) {
    SpaceObject* o = lstObjects[mi];
    if (!eng::Runtime::isAlive(o) || o->node()->destroyPending()) {
      // Gone some other way (a scene unload, a family's own destroy): just forget it.
      lstObjects.erase(lstObjects.begin() + mi);
      continue;
    }
    uV2 = o->addPosition(v);
    if (o->isForceDestroy) {
      removeAt(mi);
    } else if (!o->isDestroyDisable &&
               ((o->isAbsolutePos && o->isEnd()) || (uV2 - rPos).length() > outRange)) {
      removeAt(mi);
    }
  }
  rPosBk = rPos;
  degBk = deg;
  if (isDebugMode || !lstObjects.empty()) return;
  if (firstOutTime > 0) {
    firstOutTime -= eng::gameTime().deltaTime;
    return;
  }
  const float theta = deg + uniform(-kMakeAngleSpread, kMakeAngleSpread);
  makeObject(rPos + upTurnedBy(theta) * (makeLength / scrInfo->debObjSize));
}

void Spawner::makeObject(eng::Vec2 pos) {
  int no = -1;
  int no2 = -1;
  if (ResearchRequest::take(no, no2) && Catalog::isKnownKind(no, no2) &&
      hasTemplate(no)) {
    makeObject(pos, no, no2);
    return;
  }
  if (FirstObjects::takeNext(no, no2) && Catalog::isKnownKind(no, no2) &&
      hasTemplate(no)) {
    makeObject(pos, no, no2);
    return;
  }
  if (pickWithTemplate(no, no2)) makeObject(pos, no, no2);
}

bool Spawner::pickWithTemplate(int& no, int& no2) {
  if (std::none_of(prehabs.begin(), prehabs.end(), [](const auto& t) { return !t.empty(); })) {
    return false;
  }
  // When every number with a template is among the recent picks, the recent list gives way.
  for (bool avoidRecent : {true, false}) {
    if (!avoidRecent) makedList.clear();
    for (int draw = 0; draw < kMaxPickDraws; ++draw) {
      // A pick that cannot be made must not push a real one out of the recent list.
      const std::vector<Vector2Int> before = makedList;
      Catalog::pickNext(no, no2, makedList, rand_cate, rand_no1, rand_no2);
      if (hasTemplate(no)) return true;
      makedList = before;
    }
  }
  eng::logWarning("objectsCtrl: no drawn object has a template");
  return false;
}

void Spawner::makeObject(eng::Vec2 pos, int no, int no2) {
  SpaceObject* one = makeOne(no, no2, pos, false);
  if (!one || one->lotNumMin < 2) return;
  std::uniform_int_distribution<int> count(one->lotNumMin, std::max(one->lotNumMin, one->lotNumMax));
  const int n = count(eng::runtime().random);
  const float lotSize = one->lotSize;
  const bool isLotUnique = one->isLotUnique;
  float r = lotSize;
  float theta = uniform(0, 360);
  for (int i = 0; i < n; ++i) {
    if (isLotUnique) ++no2;
    makeOne(no, no2, pos + upTurnedBy(theta) * r, false);
    theta += uniform(kLotTurnMin, kLotTurnMax);
    r += lotSize / kLotStepDivisor;
  }
}

SpaceObject* Spawner::makeOne(int no, int no2, eng::Vec2 pos, bool isDestroyDisable) {
  if (!hasTemplate(no) || !scrInfo) {
    eng::logWarning("objectsCtrl: no template for object ", no);
    return nullptr;
  }
  eng::Node* node = eng::instantiateTemplate(prehabs[no], parObjects);
  if (!node) return nullptr;
  auto* one = node->getComponent<SpaceObject>();
  if (!one) {
    eng::logError("objectsCtrl: template ", prehabs[no].name, " has no space object");
    node->destroy();
    return nullptr;
  }
  node->setAnchoredPosition({});
  node->setLocalRotation(eng::Quat{});
  one->InitZero(no, no2);
  one->Init(scrInfo, parObjects, pos);
  one->isDestroyDisable = isDestroyDisable;
  lstObjects.push_back(one);
  return one;
}

eng::Node* Spawner::makeObjectFromOuter(int no, int no2, eng::Vec2 pos, bool isDestroyDisable) {
  SpaceObject* one = makeOne(no, no2, pos, isDestroyDisable);
  return one ? one->myRect : nullptr;
}

void Spawner::DeleteObjects() {
  for (std::size_t i = lstObjects.size(); i-- > 0;) {
    SpaceObject* o = lstObjects[i];
    if (!eng::Runtime::isAlive(o)) continue;
    o->MyDestroy();
    o->node()->destroy();
  }
  lstObjects.clear();
}

float Spawner::uniform(float min, float max) {
  std::uniform_real_distribution<float> d(min, max);
  return d(eng::runtime().random);
}

PLOMET_COMPONENT(Spawner);
