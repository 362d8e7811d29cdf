// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generic round planet: one look from a sprite list, optional sparkles, and the four
// reactions to a touch.

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "objects/round_reactions.h"
#include "objects/space_object.h"

class Sparkles;

class RoundPlanet : public SpaceObject {
 public:
  /// Planet radius handed to the sparkles when the object has no image of its own.
  static constexpr float kNoImageRadius = 10;

  std::vector<std::shared_ptr<eng::Sprite>> looks;
  Sparkles* sparkles = nullptr;
  /// Looks that sparkle.
  std::vector<int> sparklingLooks;
  RoundReactions reactions;

  static void describe(eng::Schema<RoundPlanet>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void hitByRocket(eng::Collider* c, eng::Vec2 rocketPos, float speed) override;
  void frameStep() override;
};

/// Puts look `sprite` into the image on `node` at its native size and gives the node's circle
/// collider half its width. Returns that radius, or `fallback` without an image.
float applyRoundLook(eng::Node* node, const std::shared_ptr<eng::Sprite>& sprite, float fallback);
