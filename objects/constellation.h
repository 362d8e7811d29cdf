// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A constellation: a figure of stars, each a child node with its own collider, joined by lines.
// A touched star twinkles (a quick swell to three times its size and a slow shrink) with a
// twinkling sound; a star the rocket flies through tumbles (it swells and turns 0, 1 or 2 full
// times about each axis) and chimes by its size. Any number of stars animate at once.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "objects/space_object.h"

class Constellation : public SpaceObject {
 public:
  /// One star being animated.
  struct StarAnimation {
    /// Identity of the star's collider: the id of the node that carries it.
    std::uint64_t id = 0;
    /// The star's rectangle.
    eng::NodeHandle star;
    /// Seconds since the animation started.
    float clock = 0;
    /// Tumbling after a rocket hit rather than twinkling after a touch.
    bool tumbling = false;
    /// The total turn about each axis, degrees.
    eng::Vec3 tumbleTurns;
  };

  std::vector<StarAnimation> animations;
  /// Seconds of the twinkle's swell and of its shrink, and of a tumble.
  float swellTime = 0.166f;
  float shrinkTime = 1.666f;
  float tumbleTime = 2;
  /// Peak scale of a twinkle and a tumble.
  eng::Vec3 peakScale{3, 3, 3};

  void touch(eng::Collider* c) override;
  void hitByRocket(eng::Collider* c, eng::Vec2 rocketPos, float speed) override;
  void frameStep() override;

  /// Local sound of a star hit by the rocket, by its name's prefix: "StarL" 0, "StarM" 1,
  /// "StarS" 2; -1 (silent) for any other name.
  static int soundIndexOf(std::string_view starName);
  /// Local sound of a touched star's twinkle, the same for every star.
  static constexpr int kSoundTwinkle = 3;

  static void describe(eng::Schema<Constellation>& s) { SpaceObject::describeBase(s); }

 private:
  /// The entry of that kind for the star behind collider c, or null.
  StarAnimation* findEntry(const eng::Collider& c, bool tumbling);
  /// Restarts that star's animation of that kind, or starts a new one; null without a star.
  StarAnimation* restartOrAdd(eng::Collider* c, bool tumbling);
  /// Advances one entry by dt; answers false once it has ended.
  bool stepEntry(StarAnimation& e, eng::Node& star, float dt) const;
  void playSound(std::string_view n);
};
