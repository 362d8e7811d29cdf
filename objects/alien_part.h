// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One animated part of an alien: the part's rest pose and up to five channels (move, turn, fade,
// scale, change picture), each driven by a curve over the animation's time. The alien's template
// writes a list of them; together they make the alien's own touch animation.
//
//   { "AnimeTitle": "wave left arm", "animeTime": 1.2, "recTarget": "armL",
//     "useRoll": {"isUse": true, "from": [0,0,0], "to": [0,0,40], "curve": {...}}, ... }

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
  bool isUse = false;
  /// The part moves from its rest place to the absolute place `to`.
  bool isAbsUseToOnly = false;
  eng::Vec2 from, to;
  eng::Curve curve;
};

struct AlienPartTurn {
  bool isUse = false;
  eng::Vec3 from, to;  // degrees added to the rest angles
  eng::Curve curve;
};

struct AlienPartFade {
  bool isUse = false;
  float from = 1, to = 1;  // alpha
  eng::Curve curve;
};

struct AlienPartScale {
  bool isUse = false;
  eng::Vec3 from{1, 1, 1}, to{1, 1, 1};
  eng::Curve curve;
};

struct AlienPartLook {
  bool isUse = false;
  std::vector<std::shared_ptr<eng::Sprite>> changeSprite;
  /// Read without clamping and cut to a whole number: the picture to show.
  eng::Curve curve;
};

class AlienPart {
 public:
  std::string AnimeTitle;
  float animeTime = 1;
  eng::Node* recTarget = nullptr;
  AlienPartMove usePos;
  AlienPartTurn useRoll;
  AlienPartFade useClear;
  AlienPartScale useScaling;
  AlienPartLook useChangeSprite;

  /// Notes the part's rest pose.
  void setBase();
  /// Puts the part back in its rest pose.
  void backBase();
  void setCol(float alpha);
  void setImg(const std::shared_ptr<eng::Sprite>& s);
  bool getEndFlag() const { return isEnd; }
  /// Also forgets the picture last set.
  void setEndFlag(bool tf);
  int getTmp() const { return tmp; }
  void setTmp(int t) { tmp = t; }
  eng::Vec2 getPosBase() const { return posBase; }
  eng::Vec3 getRollBase() const { return rollBase; }

  /// Poses the part at `tm` seconds into the animation; true while it is still animating.
  /// When its time is up it finishes and goes back to its rest pose.
  bool step(float tm);
  /// The picture index a picture-curve value selects: cut towards zero, or -1 for none.
  static int pictureIndex(float value, int count);

  eng::Color spCol;
  bool isEnd = false;
  int tmp = -1;
  eng::Image* img = nullptr;
  eng::Vec2 posBase;
  eng::Vec3 rollBase;
  eng::Color clearBase;
  eng::Vec3 scaleBase{1, 1, 1};
  std::shared_ptr<eng::Sprite> spriteBase;
};

namespace eng {
template <>
struct FieldCodec<AlienPart> {
  static const char* typeName() { return "alien part animation {\"animeTime\", \"recTarget\", \"usePos\", ...}"; }
  static bool read(const nlohmann::json& j, AlienPart& out, FieldReader& r);
  static nlohmann::json write(const AlienPart& v);
};
}  // namespace eng
