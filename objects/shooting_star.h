// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shooting star: from a bottom corner of the play field it sweeps a quarter circle across
// the screen, then fades out and ends. It stays at its screen place and takes no touch or hit.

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
  /// Degrees of the sweep done in moveTime.
  static constexpr float kSweepDegrees = 90;

  /// Seconds of the sweep.
  float moveTime = 1;
  std::vector<std::shared_ptr<eng::Sprite>> Stars;
  /// The star's face. On a node of its own below the collider's it is kept upright and
  /// unmirrored through the sweep, while the collider's node (and the tail on it) turns with
  /// the path.
  eng::Image* targetStars = nullptr;
  /// The star's collider, on its own node.
  eng::CircleCollider* cc2d = nullptr;
  /// The images that fade out.
  std::vector<eng::Image*> targetImg;

  bool isMove = false;
  bool isEndFlag = false;
  /// The sweep is done; the fade runs.
  bool isOver = false;
  bool isRtoL = false;
  eng::Quat que;
  /// Angle, degrees.
  float nowZ = 0;
  float addZ = 1;
  float tm = 0;
  float alpha = 1;

  static void describe(eng::Schema<ShootingStar>& s);

  void Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) override;
  bool isEnd() override { return isEndFlag; }
  void frameStep() override;
  /// It keeps its screen place: no shift.
  eng::Vec2 addPosition(eng::Vec2 v) override;

 private:
  /// Turns the object to nowZ and the face back against it.
  void applyAngle();
};
