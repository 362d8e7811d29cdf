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
  std::int32_t groupMin = 0;
  /// The highest number of extra copies.
  std::int32_t groupMax = 0;
  /// Distance of the first extra copy from the object (object-layer units).
  float groupSpacing = 0;
  /// The object ends by itself: the spawner asks hasEnded and removes it when that answers true.
  bool endsByItself = false;
  /// Touches of the player are not delivered to this object.
  bool ignoresTouches = false;
  /// Exempt from distance and end removal (set by the spawner or by an owning object).
  bool exemptFromRemoval = false;
  /// Each extra copy of a group takes the next sub-number.
  bool copiesTakeNextVariant = false;
  /// The element whose size getSize reports; may be absent.
  eng::Node* sizeRect = nullptr;
  /// The object's own rectangle, taken by setUp.
  eng::Node* rect = nullptr;
  /// Removal request, carried out by the spawner on its next pass.
  bool removalRequested = false;
  /// The object's sounds by its own index, named by clip in the template; the loader refuses a
  /// name that no clip has.
  ScreenInfo::Clips sounds;
  /// The scene's geometry record, lent by setUp.
  ScreenInfo* screenInfo = nullptr;
  /// Running flag; every family's per-frame step does nothing while it is false.
  bool running = false;
  /// Catalog number; equals the index of the template.
  std::int32_t catalogNo = 0;
  /// Variant within the catalog entry, or -1 for an entry without variants.
  std::int32_t variant = -1;

  // --- virtual operations, in slot order ---
  /// Places the new object under parent (keeping its local values) at pos, unturned, scale 1,
  /// and sets it running. Overrides call this first.
  virtual void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos);
  /// The player touched collider c of this object.
  virtual void touch(eng::Collider* c);
  /// The rocket ran into collider c; rocketPos is the rocket's anchored position, speed its speed.
  virtual void hitByRocket(eng::Collider* c, eng::Vec2 rocketPos, float speed);
  /// Whether the object has finished its show (asked only when endsByItself is set).
  virtual bool hasEnded();
  /// The per-frame step; the engine calls it once every frame.
  virtual void frameStep();
  /// Shifts the object by -v and answers its new anchored position.
  virtual eng::Vec2 scrollBy(eng::Vec2 v);
  /// Pauses (false) or resumes (true) the object.
  virtual void setRunning(bool on);
  /// The last call before the object is destroyed.
  virtual void beforeRemoval();
  /// A touch began on collider c of an object that lets touches through to steer the rocket
  /// (ignoresTouches): it may answer with a sound, so that every touch is heard, but nothing else.
  virtual void touchPassedThrough(eng::Collider* c);

  // --- non-virtual operations ---
  /// The catalog number and the variant the object stands for.
  void setNumbers(std::int32_t no, std::int32_t no2);
  void requestRemoval() { removalRequested = true; }
  bool isRunning() const { return running; }
  void getNumbers(std::int32_t& no, std::int32_t& no2) const;
  /// Size of sizeRect, or (0, 0) when it is absent.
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
    s.field("groupMin", &SpaceObject::groupMin)
        .field("groupMax", &SpaceObject::groupMax)
        .field("groupSpacing", &SpaceObject::groupSpacing)
        .field("endsByItself", &SpaceObject::endsByItself)
        .field("ignoresTouches", &SpaceObject::ignoresTouches)
        .field("exemptFromRemoval", &SpaceObject::exemptFromRemoval)
        .field("copiesTakeNextVariant", &SpaceObject::copiesTakeNextVariant)
        .field("sizeRect", &SpaceObject::sizeRect)
        .field("sounds", &SpaceObject::sounds);
  }
  static void describe(eng::Schema<SpaceObject>& s) { describeBase(s); }
};
