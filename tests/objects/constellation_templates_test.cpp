// SPDX-License-Identifier: GPL-3.0-or-later
// Every constellation of the catalog has a template that loads, whose stars are named by size,
// each with a collider, and whose lines run between two of its own stars.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "catalog/catalog.h"
#include "catalog/catalog_entries.h"
#include "engine/core/transform3d.h"
#include "engine/physics/colliders.h"
#include "engine/runtime/resources.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/image.h"
#include "objects/constellation.h"
#include "objects/spawner.h"
#include "tests/objects/round_scene.h"

namespace {

/// The two ends of a line node in its parent's units.
std::pair<eng::Vec2, eng::Vec2> lineEnds(const eng::Node& line) {
  const float half = line.rectSize().x / 2;
  const eng::Vec3 along = line.localRotation().rotate({half, 0, 0});
  const eng::Vec2 mid = line.anchoredPosition();
  return {mid - eng::Vec2{along.x, along.y}, mid + eng::Vec2{along.x, along.y}};
}

float distance(eng::Vec2 a, eng::Vec2 b) { return (a - b).length(); }

TEST(ConstellationTemplates, EveryConstellationHasNamedStarsWithCollidersAndLinesBetweenThem) {
  round_test::RoundScene scene;  // the game's assets and the clips the templates name
  ASSERT_TRUE(scene.opened);
  eng::SceneLoader loader(*eng::runtime().resources);
  // Each tree belongs to the unique_ptr of its own pass, so the raw star pointers below stay valid
  // just until that pass ends.
  for (const CatalogEntry& entry : catalogRows[Category::kConstellation - 1]) {
    SCOPED_TRACE(entry.name);
    std::string error;
    std::unique_ptr<eng::Node> root = loader.instantiate(Spawner::templateName(entry.no), error);
    ASSERT_TRUE(root) << error;
    ASSERT_NE(root->getComponent<Constellation>(), nullptr);

    // The stars are gathered in a pass of their own, so a line may come before its stars among the
    // children.
    std::map<std::string, const eng::Node*> stars;
    for (const auto& child : root->children()) {
      // rfind with position 0 matches at the start of the name only, so "Line_StarL1_StarS1" is
      // not taken for a star.
      if (child->name().rfind("Star", 0) != 0) continue;
      EXPECT_GE(Constellation::soundIndexOf(child->name()), 0)
          << child->name() << " has no size prefix";
      auto* collider = child->getComponent<eng::CircleCollider>();
      ASSERT_NE(collider, nullptr) << child->name();
      EXPECT_GE(collider->radius, 60) << "a star is a touch target of at least 120 units";
      EXPECT_NE(child->getComponent<eng::Image>(), nullptr) << child->name();
      EXPECT_TRUE(stars.emplace(child->name(), child.get()).second)
          << "two stars named " << child->name();
    }
    // This and the count of lines at the end keep a figure with nothing to check from passing.
    EXPECT_GE(stars.size(), 2u);

    int lines = 0;
    for (const auto& child : root->children()) {
      const std::string& name = child->name();
      if (name.rfind("Line_", 0) != 0) continue;
      ++lines;
      // The search starts after "Line_", or it would find the "_Star" at index 4. In
      // "Line_StarL1_StarS1" it finds index 11, which gives "StarL1" and "StarS1".
      const std::size_t split = name.find("_Star", 5);
      ASSERT_NE(split, std::string::npos) << name;
      auto a = stars.find(name.substr(5, split - 5));
      auto b = stars.find(name.substr(split + 1));
      ASSERT_TRUE(a != stars.end() && b != stars.end()) << name << " names a star the figure lacks";
      auto [from, to] = lineEnds(*child);
      const eng::Vec2 pa = a->second->anchoredPosition(), pb = b->second->anchoredPosition();
      // The name does not say which end is which, so both pairings are measured and the smaller
      // sum of the two gaps counts.
      const float miss =
          std::min(distance(from, pa) + distance(to, pb), distance(from, pb) + distance(to, pa));
      EXPECT_LT(miss, 1.0f) << name << " does not run from star to star";
    }
    EXPECT_GE(lines, 1);
  }
}

}  // namespace
