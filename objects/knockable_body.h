// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A round body the rocket knocks away with a knock: the push fades frame by frame. A touch plays
// the four reactions with the round planets' sounds.

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "objects/round_reactions.h"
#include "objects/space_object.h"

class KnockableBody : public SpaceObject {
 public:
  /// Share of the push kept from one frame to the next.
  static constexpr float kPushKeep = 0.95f;
  /// Below this length the push has died away.
  static constexpr float kPushRest = 0.01f;
  /// Local sounds: the knock, then the four reactions' from the pulse on.
  static constexpr int kSoundKnock = 0;
  static constexpr int kSoundFirstReaction = 1;

  std::vector<std::shared_ptr<eng::Sprite>> looks;
  float knockStrength = 1;  // knock strength factor

  eng::Vec2 push;  // knock direction, shrinking as the push fades
  float pushSpeed = 0;
  RoundReactions reactions;

  static void describe(eng::Schema<KnockableBody>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void hitByRocket(eng::Collider* c, eng::Vec2 rocketPos, float speed) override;
  void frameStep() override;
};
