// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shooting star: from a bottom corner of the play field it sweeps a quarter circle across
// the screen, then fades out and ends. It stays at its screen place and takes no touch or hit,
// though a touch is answered with a twinkle.

#include <memory>
#include <vector>

#include "engine/core/transform3d.h"
#include "engine/render/sprite.h"
#include "objects/space_object.h"

namespace eng {
class CircleCollider;
class Image;
}  // namespace eng

class ShootingStar : public SpaceObject {
 public:
  /// Degrees of the sweep done in sweepTime.
  static constexpr float kSweepDegrees = 90;

  /// Seconds of the sweep.
  float sweepTime = 1;
  std::vector<std::shared_ptr<eng::Sprite>> looks;
  /// The star's face. On a node of its own below the collider's it is kept upright and
  /// unmirrored through the sweep, while the collider's node (and the tail on it) turns with
  /// the path.
  eng::Image* face = nullptr;
  /// The star's collider, on its own node.
  eng::CircleCollider* collider = nullptr;
  /// The images that fade out.
  std::vector<eng::Image*> fadingImages;

  bool moving = false;
  bool ended = false;
  /// The sweep is done; the fade runs.
  bool swept = false;
  bool fromRight = false;
  eng::Quat turn;
  /// Angle, degrees.
  float angle = 0;
  float turnSign = 1;
  float clock = 0;
  float alpha = 1;

  static void describe(eng::Schema<ShootingStar>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;
  bool hasEnded() override { return ended; }
  void touchPassedThrough(eng::Collider* c) override;
  void frameStep() override;
  /// It keeps its screen place: no shift.
  eng::Vec2 scrollBy(eng::Vec2 v) override;

 private:
  /// Turns the object to angle and the face back against it.
  void applyAngle();
};
