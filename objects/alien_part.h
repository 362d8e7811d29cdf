// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One animated part of an alien: the part's rest pose and up to five channels (move, turn, fade,
// scale, change picture), each driven by a curve over the animation's time. The alien's template
// writes a list of them; together they make the alien's own touch animation.
//
//   { "title": "wave left arm", "duration": 1.2, "target": "armL",
//     "turn": {"enabled": true, "from": [0,0,0], "to": [0,0,40], "curve": {...}}, ... }

#include <memory>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/field_reader.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

struct AlienPartMove {
  bool enabled = false;
  /// The part moves from its rest place to the absolute place `to`.
  bool toAbsolute = false;
  eng::Vec2 from, to;
  eng::Curve curve;
};

struct AlienPartTurn {
  bool enabled = false;
  eng::Vec3 from, to;  // degrees added to the rest angles
  eng::Curve curve;
};

struct AlienPartFade {
  bool enabled = false;
  float from = 1, to = 1;  // alpha
  eng::Curve curve;
};

struct AlienPartScale {
  bool enabled = false;
  eng::Vec3 from{1, 1, 1}, to{1, 1, 1};
  eng::Curve curve;
};

struct AlienPartLook {
  bool enabled = false;
  std::vector<std::shared_ptr<eng::Sprite>> sprites;
  /// Read without clamping and cut to a whole number: the picture to show.
  eng::Curve curve;
};

class AlienPart {
 public:
  std::string title;
  float duration = 1;
  eng::Node* target = nullptr;
  AlienPartMove move;
  AlienPartTurn turn;
  AlienPartFade fade;
  AlienPartScale scale;
  AlienPartLook pictures;

  /// Notes the part's rest pose.
  void noteRest();
  /// Puts the part back in its rest pose.
  void backToRest();
  void setAlpha(float alpha);
  void setPicture(const std::shared_ptr<eng::Sprite>& s);
  bool isDone() const { return done; }
  /// Also forgets the picture last set.
  void setDone(bool isDone);
  int shownPicture() const { return shown; }
  void setShownPicture(int index) { shown = index; }

  /// Poses the part at `clock` seconds into the animation; true while it is still animating.
  /// When its time is up it finishes and goes back to its rest pose.
  bool step(float clock);
  /// The picture index a picture-curve value selects: cut towards zero, or -1 for none.
  static int pictureIndex(float value, int count);

  eng::Color color;
  bool done = false;
  int shown = -1;
  eng::Image* image = nullptr;
  eng::Vec2 restPosition;
  eng::Vec3 restAngles;
  eng::Color restColor;
  eng::Vec3 restScale{1, 1, 1};
  std::shared_ptr<eng::Sprite> restSprite;
};

namespace eng {
template <>
struct FieldCodec<AlienPart> {
  static const char* typeName() {
    return "alien part animation {\"duration\", \"target\", \"move\", ...}";
  }
  static bool read(const nlohmann::json& j, AlienPart& out, FieldReader& r);
  static nlohmann::json write(const AlienPart& v);
};
}  // namespace eng
