// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A constellation: a figure of stars, each a child node with its own collider, joined by lines.
// A touched star twinkles (a quick swell to three times its size and a slow shrink); a star
// the rocket flies through tumbles (it swells and turns 0, 1 or 2 full times about each axis)
// and sounds by its size. Any number of stars animate at once.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "objects/space_object.h"

class Constellation : public SpaceObject {
 public:
  /// One star being animated.
  struct seizaInfo {
    /// Identity of the star's collider: the id of the node that carries it.
    std::uint64_t id = 0;
    /// The star's rectangle.
    eng::NodeHandle recT;
    /// Seconds since the animation started.
    float tm = 0;
    /// Tumbling after a rocket hit rather than twinkling after a touch.
    bool isRoll = false;
    /// The total turn about each axis, degrees.
    eng::Vec3 rollV3;
  };

  std::vector<seizaInfo> lst;
  /// Seconds of the twinkle's swell and of its shrink, and of a tumble.
  float uinterval1 = 0.166f;
  float uinterval2 = 1.666f;
  float uintervalR = 2;
  /// Peak scale of a twinkle and a tumble.
  eng::Vec3 uV3{3, 3, 3};
  /// Index of the entry the per-frame step is at.
  int ui = 0;

  void touch(eng::Collider* c) override;
  void objHit(eng::Collider* c, eng::Vec2 v2, float s) override;
  void frameStep() override;

  /// Local sound of a star hit by the rocket, by its name's prefix: "StarL" 0, "StarM" 1,
  /// "StarS" 2; -1 (silent) for any other name.
  static int soundIndexOf(std::string_view starName);

  static void describe(eng::Schema<Constellation>& s) { SpaceObject::describeBase(s); }

 private:
  /// The entry of that kind for the star behind collider c, or null.
  seizaInfo* findEntry(const eng::Collider& c, bool isRoll);
  /// Restarts that star's animation of that kind, or starts a new one; null without a star.
  seizaInfo* restartOrAdd(eng::Collider* c, bool isRoll);
  /// Advances one entry by dt; answers false once it has ended.
  bool stepEntry(seizaInfo& e, eng::Node& star, float dt) const;
  void playSound(std::string_view n);
};
