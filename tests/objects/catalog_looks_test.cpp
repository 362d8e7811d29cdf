// SPDX-License-Identifier: GPL-3.0-or-later
// The whole catalog can be met in space: every entry has a template that builds into a space
// object with a look of its own, and every pick of the spawner is made.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog/catalog_entries.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "objects/space_object.h"
#include "objects/spawner.h"
#include "tests/objects/spawner_scene.h"

namespace {

using round_test::SpawnerScene;

/// The pictures an object shows: every image of its tree that is active and has a sprite.
std::set<std::string> pictures(const eng::Node* n) {
  std::set<std::string> out;
  std::vector<eng::Image*> images;
  n->getComponentsInChildren(images);
  for (const eng::Image* img : images) {
    if (img->sprite) out.insert(img->sprite->name());
  }
  return out;
}

TEST(CatalogLooks, EveryEntryHasATemplateAndALookOfItsOwn) {
  SpawnerScene scene;
  ASSERT_TRUE(scene.opened);
  eng::Node* layer = eng::runtime().scenes.active()->findPath("Canvas/Objects");
  std::map<int, std::map<int, std::set<std::string>>> looks;  // no -> no2 -> pictures
  int entries = 0;
  for (const auto& row : catalogRows) {
    for (const CatalogEntry& e : row) {
      ++entries;
      eng::Node* made = eng::instantiateTemplate({Spawner::templateName(e.no)}, layer);
      ASSERT_NE(made, nullptr) << e.no << "/" << e.no2;
      auto* obj = made->getComponent<SpaceObject>();
      ASSERT_NE(obj, nullptr) << e.no;
      obj->setNumbers(e.no, e.no2);
      obj->setUp(&scene.info, layer, {});
      scene.frames(1);
      const auto shown = pictures(made);
      EXPECT_FALSE(shown.empty()) << e.no << "/" << e.no2 << " shows nothing";
      looks[e.no][e.no2] = shown;
      made->destroy();
      scene.frames(1);
    }
  }
  EXPECT_EQ(entries, 174);
  for (const auto& [no, variants] : looks) {
    for (auto a = variants.begin(); a != variants.end(); ++a) {
      for (auto b = std::next(a); b != variants.end(); ++b) {
        EXPECT_NE(a->second, b->second) << no << "/" << a->first << " looks like " << no << "/" << b->first;
      }
    }
  }
}

TEST(CatalogLooks, EveryRandomPickIsMadeAsDrawn) {
  SpawnerScene scene;
  ASSERT_TRUE(scene.opened);
  Spawner* spawner = scene.spawner;
  for (int i = 0; i < 60; ++i) {
    spawner->deleteObjects();
    scene.frames(1);
    spawner->makeObject({0, 0});
    ASSERT_FALSE(spawner->objects.empty()) << "pick " << i;
    EXPECT_EQ(spawner->objects.front()->catalogNo, spawner->recentPicks.back().x) << "pick " << i;
  }
}

}  // namespace
