// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common base of every space object: a behaviour component on the game scene's object
// layer. The spawner (Spawner) makes it from its template, shifts it every frame, and
// destroys it; a family derives from SpaceObject and overrides the virtual operations it needs.
//
// A family registers itself as usual and describes the base fields too:
//   class ExampleObject : public SpaceObject {
//    public:
//     static void describe(eng::Schema<ExampleObject>& s) { SpaceObject::describeBase(s); ... }
//   };
//   PLOMET_COMPONENT(ExampleObject);

#include <cstdint>
#include <vector>

#include "frame/screen_info.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

namespace eng {
class Collider;
}

class SpaceObject : public eng::Component {
 public:
  /// The space object on `node` or on one of its first ancestors (a collider's, a
  /// photographed one's), or null.
  static SpaceObject* owning(eng::Node* node);

  // --- set up in the template ---
  /// Below 2 the object appears alone; otherwise the lowest number of extra copies around it.
  std::int32_t lotNumMin = 0;
  /// The highest number of extra copies.
  std::int32_t lotNumMax = 0;
  /// Distance of the first extra copy from the object (object-layer units).
  float lotSize = 0;
  /// The object ends by itself: the spawner asks isEnd and removes it when that answers true.
  bool isAbsolutePos = false;
  /// Touches of the player are not delivered to this object.
  bool isInvalidTouch = false;
  /// Exempt from distance and end removal (set by the spawner or by an owning object).
  bool isDestroyDisable = false;
  /// Each extra copy of a group takes the next sub-number.
  bool isLotUnique = false;
  /// The element whose size getSize reports; may be absent.
  eng::Node* mainTextureRect = nullptr;
  /// The object's own rectangle, taken by Init.
  eng::Node* myRect = nullptr;
  /// Removal request, carried out by the spawner on its next pass.
  bool isForceDestroy = false;
  /// Local sound index -> clip number of the game scene's clip table.
  std::vector<int> soundNo;
  /// The scene's geometry record, lent by Init.
  ScreenInfo* scrInfo = nullptr;
  /// Running flag; every family's per-frame step does nothing while it is false.
  bool isRun = false;
  /// Catalog number; equals the index of the template.
  std::int32_t prehabNo = 0;
  /// Variant within the catalog entry, or -1 for an entry without variants.
  std::int32_t posNoInPrehab = -1;

  // --- virtual operations, in slot order ---
  /// Places the new object under parent (keeping its local values) at pos, unturned, scale 1,
  /// and sets it running. Overrides call this first.
  virtual void Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos);
  /// The player touched collider c of this object.
  virtual void touch(eng::Collider* c);
  /// The rocket ran into collider c; v2 is the rocket's anchored position, s its speed.
  virtual void objHit(eng::Collider* c, eng::Vec2 v2, float s);
  /// Whether the object has finished its show (asked only when isAbsolutePos is set).
  virtual bool isEnd();
  /// The per-frame step; the engine calls it once every frame.
  virtual void frameStep();
  /// Shifts the object by -v and answers its new anchored position.
  virtual eng::Vec2 addPosition(eng::Vec2 v);
  virtual void setRun(bool tf);
  /// The last call before the object is destroyed.
  virtual void MyDestroy();

  // --- non-virtual operations ---
  void InitZero(std::int32_t p1, std::int32_t p2);
  void forceDestroy() { isForceDestroy = true; }
  bool getRun() const { return isRun; }
  void getNos(std::int32_t& n1, std::int32_t& n2) const;
  /// Size of mainTextureRect, or (0, 0) when it is absent.
  eng::Vec2 getSize() const;

  /// Look index for a family with n looks: -1 picks one at random, any other p picks p mod n.
  /// The object then carries that look as its sub-number, so that its name, a photo's caption
  /// and the picture's file name all speak of the look it shows (group copies count past the
  /// looks and wrap).
  std::int32_t pickLook(std::int32_t n);

  /// The engine's per-frame hook runs the family's frameStep.
  void update() final { frameStep(); }

  /// Describes the base fields for a family's schema (and for SpaceObject itself).
  template <typename T>
  static void describeBase(eng::Schema<T>& s) {
    s.field("lotNumMin", &SpaceObject::lotNumMin)
        .field("lotNumMax", &SpaceObject::lotNumMax)
        .field("lotSize", &SpaceObject::lotSize)
        .field("isAbsolutePos", &SpaceObject::isAbsolutePos)
        .field("isInvalidTouch", &SpaceObject::isInvalidTouch)
        .field("isDestroyDisable", &SpaceObject::isDestroyDisable)
        .field("isLotUnique", &SpaceObject::isLotUnique)
        .field("mainTextureRect", &SpaceObject::mainTextureRect)
        .field("soundNo", &SpaceObject::soundNo);
  }
  static void describe(eng::Schema<SpaceObject>& s) { describeBase(s); }
};
