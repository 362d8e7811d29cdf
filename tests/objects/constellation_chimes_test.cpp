// SPDX-License-Identifier: GPL-3.0-or-later
// In the real game scene every star of every constellation chimes when the rocket flies through
// it, and the three star sizes chime differently.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "catalog/catalog.h"
#include "catalog/catalog_entries.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/colliders.h"
#include "objects/constellation.h"
#include "objects/spawner.h"
#include "tests/game/game_scene_fixture.h"

namespace {

// Flies a rocket hit into each star of each constellation in the real game scene and collects, per
// star size, the clips that start. Every hit drains the audio system's list of starts, so a clip
// counts for the star just hit. After the last figure the sets are compared: one clip within a
// size, three across the sizes.
class ConstellationChimes : public game::test::GameSceneTest {};

TEST_F(ConstellationChimes, EveryStarChimesAndEachSizeHasItsOwnChime) {
  Spawner* spawner = flight()->scrInfo->csObjCtrl;
  ASSERT_NE(spawner, nullptr);
  std::map<int, std::set<std::string>> clipsBySize;
  // Categories count from 1 while the rows count from 0, hence the minus one.
  for (const CatalogEntry& entry : catalogRows[Category::kConstellation - 1]) {
    SCOPED_TRACE(entry.name);
    spawner->deleteObjects();
    auto* figure = dynamic_cast<Constellation*>(spawner->makeOne(entry.no, -1, {0, 0}, true));
    ASSERT_NE(figure, nullptr);
    // Throws away starts from building the figure, which would otherwise be counted for its first
    // star.
    rt().audio->takeStarts();
    for (const auto& child : figure->node()->children()) {
      const int size = Constellation::soundIndexOf(child->name());
      // Children without a star size, such as the lines, give -1 and are skipped.
      if (size < 0) continue;
      figure->hitByRocket(child->getComponent<eng::CircleCollider>(), {0, 0}, 100);
      const std::vector<eng::SoundStart> starts = rt().audio->takeStarts();
      ASSERT_EQ(starts.size(), 1u) << child->name() << " is silent";
      clipsBySize[size].insert(starts.front().clipName);
    }
  }
  ASSERT_EQ(clipsBySize.size(), 3u) << "figures use stars of all three sizes";
  std::set<std::string> all;
  for (const auto& [size, clips] : clipsBySize) {
    EXPECT_EQ(clips.size(), 1u) << "stars of size " << size << " chime alike in every figure";
    all.insert(clips.begin(), clips.end());
  }
  // If two sizes shared a clip, each set would still hold one name but the union only two.
  EXPECT_EQ(all.size(), 3u) << "large, medium and small stars chime differently";
}

}  // namespace
