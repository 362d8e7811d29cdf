// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rocket half of AppFile: the child's rocket choice in the preference store, and the
// builder that makes the configured rocket from its template — the chosen wing and skirt kept,
// the other variants removed, and the flame points and darkening images collected.

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/field_reader.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

/// What makeRocket built: the rocket's node and what its flame and burn components need.
struct BuiltRocket {
  /// The rocket's node (a UI rect) under the given parent; null when nothing could be built.
  eng::Node* rect = nullptr;
  /// Flame points of the kept wing and skirt, in collection order. Empty for a ready-made
  /// rocket, or a custom one whose kept parts have none: the template's own flames stay.
  std::vector<eng::Node*> flames;
  /// The rocket's own images that are tinted while it burns (body, wing, skirt), in order.
  std::vector<eng::Image*> burnImages;
};

class AppFileRocket {
 public:
  /// Wing and skirt children are numbered 1 to _MaxParts − 1.
  static constexpr int _MaxParts = 10;
  /// Flame points are numbered 1 to _MaxFireParts − 1.
  static constexpr int _MaxFireParts = 10;

  /// Stored rocket types: the two ready-made rockets and the custom one (2 is read as custom).
  static constexpr int kRocketTypeFirst = 0;
  static constexpr int kRocketTypeCustom = 99;
  static constexpr int kRocketTypeCustomPlace = 2;

  static constexpr const char* kKeyRocketType = "ROCKETTYPE";
  static constexpr const char* kKeyRocketBase = "ROCKETBASE";
  static constexpr const char* kKeyRocketWing = "ROCKETWING";
  static constexpr const char* kKeyRocketSkirts = "ROCKETSKIRTS";

  /// Child names inside a rocket template.
  static constexpr const char* kBodyName = "body";
  static constexpr const char* kWingName = "wing";
  static constexpr const char* kSkirtsName = "skirts";
  static constexpr const char* kFireName = "fire";

  /// Writes the rocket type and saves at once.
  static void setRocketType(int no);
  /// The stored rocket type; 0 (the first ready-made rocket) on a fresh installation.
  static int getRocketType();
  /// Writes the custom rocket's body, wing and skirt numbers (0-based) with a single save.
  static void setRocketParts(int b, int w, int s);
  static void getRocketParts(int& b, int& w, int& s);
  /// True for the custom rocket: 99, and 2 (its place on the choice carousel).
  static bool isCustomRocketType(int no) { return no == kRocketTypeCustomPlace || no == kRocketTypeCustom; }
  /// Carousel place to stored type: 2 becomes 99, anything else stays.
  static int changeRocketType(int no) { return no == kRocketTypeCustomPlace ? kRocketTypeCustom : no; }

  /// Builds the stored rocket under `t`: the ready-made template of its type, or the custom
  /// template of its body keeping only the stored wing and skirt. The rocket sits at the
  /// parent's centre shifted by `v` × its size, unrotated and unscaled; its physics body takes
  /// part in the simulation only when `isRigid`. A type without a template builds the first
  /// ready-made rocket, a body number without one the first custom body (with a log line);
  /// a wing or skirt number without a child leaves the rocket without one.
  static BuiltRocket makeRocket(const std::vector<eng::TemplateRef>& prehabs,
                                const std::vector<eng::TemplateRef>& prehabCustoms, eng::Node* t,
                                eng::Vec2 v, bool isRigid);

  /// The image of `g`'s child "body", or null.
  static eng::Image* getRocketPartsBody(const eng::Node* g);
  /// The first existing child wing1 … wing9 of `g`, or null.
  static eng::Node* getRocketPartsWing(const eng::Node* g);
  /// The first existing child skirts1 … skirts9 of `g`, or null.
  static eng::Node* getRocketPartsSkirts(const eng::Node* g);

  /// Keeps one variant: `g`'s child `name` + `no` is destroyed at once unless `no` is
  /// `select_no`; the kept one's flame points fire1 … fire9 are appended to `lst` in order.
  static void makeRocketSub(std::vector<eng::Node*>& lst, eng::Node* g, std::string_view name, int no,
                            int select_no);
  /// The images that darken when the rocket burns: the body's, those of the first wing's
  /// direct children, and those of the first skirt's direct children named "skirts".
  static std::vector<eng::Image*> makeRocketSub2(const eng::Node* g);

  /// Keeps wing w + 1 and skirt s + 1 of a custom rocket and returns their flame points:
  /// the kept wing's and skirt's sets, the wing's first when w ≤ s.
  static std::vector<eng::Node*> keepRocketParts(eng::Node* g, int w, int s);
};
