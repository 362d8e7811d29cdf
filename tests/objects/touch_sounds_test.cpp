// SPDX-License-Identifier: GPL-3.0-or-later
// Every object of the catalog answers a child's touch with a sound of its own, on the effects
// switch like every sound: each entry is made alone in the real game scene and poked where its
// collider is, as the flight controller pokes what a finger lands on.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "catalog/catalog_entries.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/colliders.h"
#include "engine/physics/node_placement.h"
#include "engine/physics/physics_queries.h"
#include "objects/knockable_body.h"
#include "objects/object_reach.h"
#include "objects/rocket_car.h"
#include "objects/rocket_train.h"
#include "objects/space_object.h"
#include "objects/spawner.h"
#include "objects/train_smoke.h"
#include "sound/sound_player.h"
#include "tests/game/game_scene_fixture.h"

namespace {

/// Where each entry is made: well above the rocket, so that no part of it meets the rocket
/// (vehicles, clouds and the shooting star choose their own places).
constexpr eng::Vec2 kPlace{0, 1000};
/// Frames a touch's sound may take: the planets start their reaction, and its sound, on the
/// frame after the touch.
constexpr int kAnswerFrames = 3;

class TouchSounds : public game::test::GameSceneTest {
 protected:
  /// Entry (no, no2) made alone, after the sounds of its arrival.
  template <typename T>
  T* makeAlone(int no, int no2) {
    Spawner* spawner = flight()->scrInfo->csObjCtrl;
    spawner->deleteObjects();
    frames(1);
    T* made = dynamic_cast<T*>(spawner->makeOne(no, no2, kPlace, true));
    frames(2);
    rt().audio->takeStarts();
    return made;
  }
  /// The names of the clips started since the last look.
  std::vector<std::string> heard() {
    std::vector<std::string> names;
    for (const eng::SoundStart& s : rt().audio->takeStarts()) names.push_back(s.clipName);
    return names;
  }

  /// What one touch of an entry made alone started: the object, and its clips' names.
  struct Touched {
    SpaceObject* object = nullptr;
    std::vector<std::string> clips;
  };

  /// Makes entry e alone and touches it where its first collider is, through the poke of a
  /// finger that lands there.
  Touched touchOnce(const CatalogEntry& e) {
    Touched out;
    out.object = makeAlone<SpaceObject>(e.no, e.no2);
    if (!out.object) {
      ADD_FAILURE() << "no object";
      return out;
    }
    std::vector<eng::Collider*> colliders;
    out.object->node()->getComponentsInChildren(colliders);
    auto reachable = std::find_if(colliders.begin(), colliders.end(),
                                  [](eng::Collider* c) { return c->registered(); });
    if (reachable == colliders.end()) {
      ADD_FAILURE() << "nothing to touch";
      return out;
    }
    const eng::Vec2 point = eng::placementOf(*(*reachable)->node()).position;
    const std::vector<eng::Collider*> under = eng::overlapPoint(point);
    if (under.empty() || SpaceObject::owning(under.front()->node()) != out.object) {
      ADD_FAILURE() << "another collider lies over the object";
      return out;
    }
    frames(kAnswerFrames);
    if (!heard().empty()) {
      ADD_FAILURE() << "sounds before it is touched";
      return out;
    }
    ObjectReach::pokeAt(point);
    frames(kAnswerFrames);
    out.clips = heard();
    return out;
  }
};

std::string nameOf(const CatalogEntry& e) {
  return std::to_string(e.no) + "/" + std::to_string(e.no2) + " " + e.name;
}

TEST_F(TouchSounds, EveryEntryAnswersATouchWithOneOfItsOwnClips) {
  int entries = 0;
  for (const auto& row : catalogRows) {
    for (const CatalogEntry& e : row) {
      ++entries;
      SCOPED_TRACE(nameOf(e));
      const Touched t = touchOnce(e);
      if (!t.object) continue;
      EXPECT_FALSE(t.clips.empty()) << "a touch is not heard";
      for (const std::string& name : t.clips) {
        const bool own =
            std::any_of(t.object->sounds.begin(), t.object->sounds.end(),
                        [&](const auto& clip) { return clip && clip->name() == name; });
        EXPECT_TRUE(own) << name << " is not among the object's sounds";
      }
    }
  }
  EXPECT_EQ(entries, 174);
}

TEST_F(TouchSounds, WithTheEffectsOffNoTouchIsHeard) {
  SoundPlayer* player = flight()->scrInfo->csMainSound;
  ASSERT_NE(player, nullptr);
  player->setSound(-1);
  for (const auto& row : catalogRows) {
    for (const CatalogEntry& e : row) {
      SCOPED_TRACE(nameOf(e));
      EXPECT_TRUE(touchOnce(e).clips.empty());
    }
  }
}

TEST_F(TouchSounds, AKnockableBodySoundsEachReactionInTurnAndKnocksWhenHit) {
  auto* rock = makeAlone<KnockableBody>(0, 0);
  ASSERT_NE(rock, nullptr);
  std::vector<std::string> reactions;
  for (int i = 0; i < 5; ++i) {
    rock->touch(nullptr);
    frames(1);
    for (const std::string& clip : heard()) reactions.push_back(clip);
  }
  EXPECT_EQ(reactions, (std::vector<std::string>{"obj_pulse", "obj_spin", "obj_wobble", "obj_jelly",
                                                 "obj_pulse"}));
  rock->hitByRocket(nullptr, {0, 0}, 100);
  EXPECT_EQ(heard(), std::vector<std::string>{"obj_knock"});
}

TEST_F(TouchSounds, ACarHonksWhenItStopsAndWhenItGoesOn) {
  for (int look : {0, RocketCar::kSirenLooks}) {
    SCOPED_TRACE(look);
    auto* car = makeAlone<RocketCar>(15, look);
    ASSERT_NE(car, nullptr);
    for (bool stops : {true, false}) {
      car->touch(nullptr);
      EXPECT_EQ(car->stopLeft > 0, stops);
      EXPECT_EQ(heard(), std::vector<std::string>{"obj_car_horn"});
    }
  }
}

TEST_F(TouchSounds, ATrainAnswersEachTouchWithTheSoundOfWhatItDoes) {
  auto* train = makeAlone<RocketTrain>(16, RocketTrain::kFirstSteamLook);
  ASSERT_NE(train, nullptr);
  ASSERT_NE(train->smoke, nullptr);
  std::set<std::string> kinds;
  for (int i = 0; i < 30; ++i) {
    const bool wasStopped = train->stopLeft > 0;
    train->smoke->status = TrainSmoke::kIdle;
    train->touch(nullptr);
    const std::vector<std::string> clips = heard();
    ASSERT_EQ(clips.size(), 1u) << "touch " << i;
    kinds.insert(clips.front());
    if (wasStopped || (train->stopLeft <= 0 && train->smoke->status == TrainSmoke::kIdle)) {
      EXPECT_EQ(clips.front(), "obj_train_whistle") << "touch " << i << ": sounds or moves on";
    } else if (train->stopLeft > 0) {
      EXPECT_EQ(clips.front(), "obj_train_brake") << "touch " << i << ": stops";
    } else {
      EXPECT_EQ(clips.front(), "obj_train_arrive") << "touch " << i << ": puffs";
    }
  }
  EXPECT_EQ(kinds.size(), 3u) << "whistle, brakes and chuffs all came up";
}

}  // namespace
