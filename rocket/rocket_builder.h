// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds the stored rocket from its template: the chosen wing and skirt kept, the other
// variants removed, and the flame points and darkening images collected.

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/field_reader.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

/// What RocketBuilder::build built: the rocket's node and what its flame and burn components
/// need.
struct BuiltRocket {
  /// The rocket's node (a UI rect) under the given parent; null when nothing could be built.
  eng::Node* rocket = nullptr;
  /// Flame points of the kept wing and skirt, in collection order. Empty for a ready-made
  /// rocket, or a custom one whose kept parts have none: the template's own flames stay.
  std::vector<eng::Node*> flames;
  /// The rocket's own images that are tinted while it burns (body, wing, skirt), in order.
  std::vector<eng::Image*> burnImages;
};

class RocketBuilder {
 public:
  /// Wing and skirt children are numbered 1 to kMaxParts − 1.
  static constexpr int kMaxParts = 10;
  /// Flame points are numbered 1 to kMaxFlamePoints − 1.
  static constexpr int kMaxFlamePoints = 10;
  /// Child names inside a rocket template.
  static constexpr const char* kBodyName = "body";
  static constexpr const char* kWingName = "wing";
  static constexpr const char* kSkirtsName = "skirts";
  static constexpr const char* kFlameName = "fire";

  /// Builds the stored rocket under `parent`: the ready-made template of its type, or the custom
  /// template of its body keeping only the stored wing and skirt. The rocket sits at the
  /// parent's centre shifted by `offset` × its size, unrotated and unscaled; its physics body
  /// takes part in the simulation, and its contact listeners hear contacts, only when `isRigid`.
  /// A type without a template builds the first ready-made rocket, a body number without one the
  /// first custom body (with a log line); a wing or skirt number without a child leaves the
  /// rocket without one.
  static BuiltRocket build(const std::vector<eng::TemplateRef>& readyMade,
                           const std::vector<eng::TemplateRef>& customBodies, eng::Node* parent, eng::Vec2 offset,
                           bool isRigid);
  /// The image of `rocket`'s child "body", or null.
  static eng::Image* bodyImage(const eng::Node* rocket);
  /// The first existing child wing1 … wing9 of `rocket`, or null.
  static eng::Node* firstWing(const eng::Node* rocket);
  /// The first existing child skirts1 … skirts9 of `rocket`, or null.
  static eng::Node* firstSkirt(const eng::Node* rocket);
  /// Keeps one variant: `rocket`'s child `name` + `number` is destroyed at once unless `number`
  /// is `keptNumber`; the kept one's flame points fire1 … fire9 are appended to `flames` in order.
  static void keepVariant(std::vector<eng::Node*>& flames, eng::Node* rocket, std::string_view name, int number,
                          int keptNumber);
  /// The images that darken when the rocket burns: the body's, those of the first wing's
  /// direct children, and those of the first skirt's direct children named "skirts".
  static std::vector<eng::Image*> burnImages(const eng::Node* rocket);
  /// Keeps wing `wing` + 1 and skirt `skirt` + 1 of a custom rocket and returns their flame
  /// points: the kept wing's and skirt's sets, the wing's first when wing ≤ skirt.
  static std::vector<eng::Node*> keepCustomParts(eng::Node* rocket, int wing, int skirt);
};
