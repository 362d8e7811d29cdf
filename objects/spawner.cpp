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

// Keeps the list of live space objects and refills it whenever it runs empty. setUp comes first:
// it sets the distances, seeds the pick generators and finds the templates. On each pass
// moveObjects shifts and prunes the list, then may call makeObject, which chooses a number and
// variant; makeOne instantiates the template and adds the object to the list. Objects leave
// through removeAt or deleteObjects, which call beforeRemoval ahead of destroying the node.
int catalogNumberCount() {
  int count = 0;
  for (const auto& row : catalogRows) {
    // The result is the highest number plus one, not the count of entries, because templates is
    // indexed by number: entries 0 and 4 give 5.
    for (const CatalogEntry& e : row) count = std::max(count, e.no + 1);
  }
  return count;
}

}  // namespace

std::string Spawner::templateName(int no) {
  char name[32];
  // Number 7 becomes "objects/007".
  std::snprintf(name, sizeof name, "objects/%03d", no);
  return name;
}

void Spawner::describe(eng::Schema<Spawner>& s) {
  s.field("objectLayer", &Spawner::objectLayer)
      .field("modeLabel", &Spawner::modeLabel)
      .field("devRows", &Spawner::devRows)
      .field("devCounters", &Spawner::devCounters)
      .field("manualSpawning", &Spawner::manualSpawning)
      .field("devButtons", &Spawner::devButtons)
      .field("devModePanel", &Spawner::devModePanel)
      .message("PushDebugDisp", &Spawner::PushDebugDisp)
      .message("_DebugMode", &Spawner::toggleManualSpawning)
      .message("_DebugModeEz", &Spawner::logRecentPicks);
}

void Spawner::setUp(ScreenInfo& s) {
  screenInfo = &s;
  objects.clear();
  recentPicks.clear();
  // A canvas height of 1000 gives a spawn distance of 750 and a removal distance of 1200. Removal
  // must stay the larger, or a new object would be dropped on the next pass.
  spawnDistance = s.cnvH * 0.5f * kSpawnDistancePerHalfCanvas;
  removeDistance = s.cnvH * 0.5f * kRemoveDistancePerHalfCanvas;

  const std::string seed = clockSeedText(eng::wallClockNow());
  // The different prefixes give the three generators different seed texts from the same clock
  // reading.
  categoryRandom = makeTextSeededRandom("CATEGORY" + seed);
  numberRandom = makeTextSeededRandom("OBJECTS_ID" + seed);
  variantRandom = makeTextSeededRandom("UNIQUE_NO" + seed);

  loadTemplates();
  if (objectLayer) {
    for (const auto& child : objectLayer->children()) child->setActive(false);
  }
}

void Spawner::loadTemplates() {
  templates.assign(catalogNumberCount(), eng::TemplateRef{});
  eng::Runtime* rt = eng::Runtime::current();
  // Without resources all the entries stay empty, so hasTemplate refuses every number and nothing
  // is made.
  if (!rt || !rt->resources) return;
  for (std::size_t no = 0; no < templates.size(); ++no) {
    const std::string name = templateName(static_cast<int>(no));
    if (rt->resources->hasTemplate(name)) templates[no].name = name;
  }
}

bool Spawner::hasTemplate(int no) const {
  return no >= 0 && no < static_cast<int>(templates.size()) && !templates[no].empty();
}

void Spawner::setRunning(bool on) {
  running = on;
  for (SpaceObject* o : objects) {
    // The list may still hold an object destroyed elsewhere; moveObjects drops such entries only
    // on its next pass.
    if (eng::Runtime::isAlive(o)) o->setRunning(running);
  }
}

void Spawner::removeAt(std::size_t i) {
  SpaceObject* o = objects[i];
  // The entry leaves the list first, so beforeRemoval already sees a list without this object.
  objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
  o->beforeRemoval();
  o->node()->destroy();
}

void Spawner::moveObjects(eng::Vec2 v, float heading, eng::Vec2 rocketPos) {
  if (!running || !screenInfo) return;
  // Dividing by debObjSize brings the distance to the scale of the anchored positions it is
  // compared with: 1200 at a size of 2 becomes 600.
  const float outRange = removeDistance / screenInfo->debObjSize;
  // Running backwards lets an entry be erased without skipping one, and the signed index lets the
  // loop end at -1 or not start on an empty list.
  for (std::int32_t i = static_cast<std::int32_t>(objects.size()) - 1; i >= 0; --i) {
    SpaceObject* o = objects[i];
    if (!eng::Runtime::isAlive(o) || o->node()->destroyPending()) {
      // Gone some other way (a scene unload, a family's own destroy): just forget it.
      objects.erase(objects.begin() + i);
      continue;
    }
    // The shift comes before the tests, so the distance is measured from this frame's position.
    const eng::Vec2 at = o->scrollBy(v);
    // An explicit request is honoured even for an object exempt from removal.
    if (o->removalRequested) {
      removeAt(i);
    } else if (!o->exemptFromRemoval &&
               ((o->endsByItself && o->hasEnded()) || (at - rocketPos).length() > outRange)) {
      removeAt(i);
    }
  }
  lastRocketPos = rocketPos;
  lastHeading = heading;
  if (manualSpawning || !objects.empty()) return;
  // The delay runs down only on passes where the list is empty and spawning is automatic. Once
  // spent it is not set again here, so later groups follow on the same pass that empties the list.
  if (firstSpawnDelay > 0) {
    firstSpawnDelay -= eng::gameTime().deltaTime;
    return;
  }
  // At a heading of 90 degrees the group appears somewhere between 60 and 120.
  const float theta = heading + uniform(-kSpawnAngleSpread, kSpawnAngleSpread);
  makeObject(rocketPos + upTurnedBy(theta) * (spawnDistance / screenInfo->debObjSize));
}

void Spawner::makeObject(eng::Vec2 pos) {
  int no = -1;
  int no2 = -1;
  // The order of these blocks is the priority: a research request, then the first objects, then a
  // random pick. A number that is unknown or has no template falls through to the next source.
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
  // With no template at all, no draw could succeed, so both rounds are skipped.
  if (std::none_of(templates.begin(), templates.end(), [](const auto& t) { return !t.empty(); })) {
    return false;
  }
  // When every number with a template is among the recent picks, the recent list gives way.
  for (bool avoidRecent : {true, false}) {
    // The second round starts from an empty list, so a repeat is accepted rather than no object.
    // Together the rounds make at most 400 draws.
    if (!avoidRecent) recentPicks.clear();
    for (int draw = 0; draw < kMaxPickDraws; ++draw) {
      // A pick that cannot be made must not push a real one out of the recent list.
      const std::vector<Vector2Int> before = recentPicks;
      Catalog::pickNext(no, no2, recentPicks, categoryRandom, numberRandom, variantRandom);
      if (hasTemplate(no)) return true;
      recentPicks = before;
    }
  }
  eng::logWarning("spawner: no drawn object has a template");
  return false;
}

void Spawner::makeObject(eng::Vec2 pos, int no, int no2) {
  SpaceObject* one = makeOne(no, no2, pos, false);
  // For a group, this first object stands at pos itself and the copies made below come in addition
  // to it.
  if (!one || one->groupMin < 2) return;
  // The distribution needs its upper bound to be no lower than its lower one, so a groupMax below
  // groupMin counts as groupMin.
  std::uniform_int_distribution<int> count(one->groupMin, std::max(one->groupMin, one->groupMax));
  const int n = count(eng::runtime().random);
  const float groupSpacing = one->groupSpacing;
  const bool copiesTakeNextVariant = one->copiesTakeNextVariant;
  float r = groupSpacing;
  float theta = uniform(0, 360);
  for (int i = 0; i < n; ++i) {
    // Raised before the copy is made: from variant 0 the copies get 1, 2, 3 and so on, and
    // pickLook wraps those past the last look.
    if (copiesTakeNextVariant) ++no2;
    makeOne(no, no2, pos + upTurnedBy(theta) * r, false);
    theta += uniform(kGroupTurnMin, kGroupTurnMax);
    // With a spacing of 100 the copies stand 100, 110, 120 units out, each turned further than the
    // one before.
    r += groupSpacing / kGroupStepDivisor;
  }
}

SpaceObject* Spawner::makeOne(int no, int no2, eng::Vec2 pos, bool exemptFromRemoval) {
  if (!hasTemplate(no) || !screenInfo) {
    eng::logWarning("spawner: no template for object ", no);
    return nullptr;
  }
  eng::Node* node = eng::instantiateTemplate(templates[no], objectLayer);
  if (!node) return nullptr;
  auto* one = node->getComponent<SpaceObject>();
  if (!one) {
    eng::logError("spawner: template ", templates[no].name, " has no space object");
    // The node is already on the layer but not in the list, so it must be destroyed here or no
    // later pass would remove it.
    node->destroy();
    return nullptr;
  }
  node->setAnchoredPosition({});
  node->setLocalRotation(eng::Quat{});
  // The numbers go in before setUp, so that a family's override can already choose its look from
  // the variant.
  one->setNumbers(no, no2);
  one->setUp(screenInfo, objectLayer, pos);
  // Set after setUp, the argument replaces whatever the template or setUp put there.
  one->exemptFromRemoval = exemptFromRemoval;
  objects.push_back(one);
  return one;
}

eng::Node* Spawner::makeObjectRect(int no, int no2, eng::Vec2 pos, bool exemptFromRemoval) {
  SpaceObject* one = makeOne(no, no2, pos, exemptFromRemoval);
  return one ? one->rect : nullptr;
}

void Spawner::deleteObjects() {
  // Exempt objects go too. Dead entries are only skipped, as the list is cleared as a whole at the
  // end.
  for (std::size_t i = objects.size(); i-- > 0;) {
    SpaceObject* o = objects[i];
    if (!eng::Runtime::isAlive(o)) continue;
    o->beforeRemoval();
    o->node()->destroy();
  }
  objects.clear();
}

float Spawner::uniform(float min, float max) {
  std::uniform_real_distribution<float> d(min, max);
  // Draws from the runtime's shared generator, so placement does not advance the three generators
  // used for picks.
  return d(eng::runtime().random);
}

PLOMET_COMPONENT(Spawner);
