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

  eng::Node* alienBtmBase = nullptr;
  eng::Node* alienBtmBase2 = nullptr;
  eng::CircleCollider* cc2d = nullptr;
  eng::Image* imgPlanet = nullptr;
  std::vector<std::shared_ptr<eng::Sprite>> planets;
  std::vector<AlienPart> animes;

  float tm = 0;
  bool isTouch = false;
  int count = 0;

  static void describe(eng::Schema<Alien>& s);

  void Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void objHit(eng::Collider* c, eng::Vec2 v2, float s) override;
  void frameStep() override;

 private:
  void startAnimation();
};
