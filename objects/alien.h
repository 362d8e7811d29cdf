// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The aliens: each stands on a little planet of its own and answers a touch (or the rocket) with
// a short animation of its parts, set up part by part in its template, so that every alien
// moves in its own way while they share this one class.

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "objects/alien_part.h"
#include "objects/space_object.h"

namespace eng {
class CircleCollider;
class Image;
}  // namespace eng

class Alien : public SpaceObject {
 public:
  static constexpr int kSoundVoice = 0;

  /// The alien itself, stood on top of its planet.
  eng::Node* figure = nullptr;
  eng::CircleCollider* collider = nullptr;
  eng::Image* planetImage = nullptr;
  std::vector<std::shared_ptr<eng::Sprite>> planetLooks;
  std::vector<AlienPart> parts;

  /// Seconds into the touch animation, while it plays.
  float clock = 0;
  bool animating = false;
  int movingParts = 0;

  static void describe(eng::Schema<Alien>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void hitByRocket(eng::Collider* c, eng::Vec2 rocketPos, float speed) override;
  void frameStep() override;

 private:
  void startAnimation();
};
