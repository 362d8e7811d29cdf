// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every vehicle shares: it enters from just off the side of the play field, crosses in
// front of the rocket at right angles to the steering, bobs gently, now and then turns at
// random, and shows a thruster flame.

#include "engine/core/transform3d.h"
#include "objects/space_object.h"

class RocketFlames;

class Vehicle : public SpaceObject {
 public:
  /// Entry 70 degrees to the side of the steering direction, travel at right angles to it.
  static constexpr float kEntryAngle = 70;
  static constexpr float kTravelAngle = 90;
  /// Seconds before the first random turn.
  static constexpr float kNoTurnTime = 3;
  /// Share of the remaining turn towards the travel direction taken per second.
  static constexpr float kFaceRate = 3;

  float bobHeight = 0;
  float bobTime = 1;
  RocketFlames* flames = nullptr;

  /// Unit travel direction.
  eng::Vec2 direction;
  /// Place in the object layer while cruising; relative to the destination afterwards.
  eng::Vec2 pos;
  /// Travel speed as a share of the rocket's top speed.
  float speedShare = 0.3f;
  float noTurnTime = kNoTurnTime;
  eng::Vec2 bobOffset;

  template <typename T>
  static void describeVehicle(eng::Schema<T>& s) {
    describeBase(s);
    s.field("bobHeight", &Vehicle::bobHeight)
        .field("bobTime", &Vehicle::bobTime)
        .field("flames", &Vehicle::flames);
  }

  /// The rotation whose picture (drawn facing left) points along v.
  static eng::Quat facing(eng::Vec2 v);
  /// v turned counter-clockwise by deg degrees.
  static eng::Vec2 turned(eng::Vec2 v, float deg);

 protected:
  /// A uniform value between a and b, in either order (template ranges may be written high to low).
  static float uniform(float a, float b);
  /// Picks the entry side at random and places pos just off the play field on that side;
  /// `diagonal` is the length of the vehicle's (or its engine's) rectangle diagonal.
  void enterFromSide(float diagonal);
  /// One frame of the cruise: forward at speedShare, and after noTurnTime a turn of
  /// [turnMin, turnMax] degrees either way with the chance 1/`turnOdds` per frame.
  void cruise(float dt, float turnOdds, float turnMin, float turnMax);
  /// The bob of this moment, `share` of the full height.
  void bob(float share = 1);
  /// Eases the node's z turn towards the travel direction v.
  void faceTowards(eng::Node* n, eng::Vec2 v, float dt) const;
  /// Mirrors the picture top to bottom while it faces right, so a car going right is not drawn
  /// on its roof; the turn itself, which the coupling and the landing use, stays as it is.
  static void keepUpright(eng::Node* n);
  float speed() const;
};
