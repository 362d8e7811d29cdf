// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rocket cars and trains: after a cruise of a few seconds each one makes its destination,
// another space object far below, and flies a wide spiral in to it keeping its travel speed,
// then circles it until it reaches the landing angle. From the spiral on its place is kept
// relative to the destination, which travels with the world. A touch stops it a while.

#include <vector>

#include "engine/scene/node.h"
#include "objects/vehicle.h"

class DestinationVehicle : public Vehicle {
 public:
  static constexpr int kCruise = 0;
  static constexpr int kSpiral = 1;
  static constexpr int kCircle = 2;
  static constexpr int kApproach = 3;
  static constexpr int kArrived = 4;
  /// The destination is made this far below the vehicle, which spirals in from there.
  static constexpr float kSpiralStartRadius = 5000;
  static constexpr float kSpiralStartAngle = 90;
  static constexpr float kSpiralTime = 15;
  /// Seconds of a touch stop.
  static constexpr float kStopTime = 3;
  /// Speed changes pick a share of the rocket's top speed in [kSpeedMin, kSpeedMin + kSpeedSpread].
  static constexpr float kSpeedMin = 0.3f;
  static constexpr float kSpeedSpread = 0.3f;

  float cruiseTimeMin = 5, cruiseTimeMax = 8;
  float speedChangeMin = 2, speedChangeMax = 4;
  /// Per look: catalog number and sub-number of the destination.
  std::vector<int> destinations;
  std::vector<int> destinationVariants;

  int mode = -1;
  /// Cruise seconds left; then seconds into the spiral or the landing.
  float stageTime = 0;
  /// Seconds to the next speed change, and left of a touch stop.
  float speedChangeIn = 0;
  float stopLeft = 0;
  /// The destination's rectangle; null when none could be made.
  eng::Node* destinationRect = nullptr;
  /// The way in: the spiral's first radius and its seconds, the angle about the destination and
  /// the way it turns (+1 counter-clockwise), the radius the spiral ends on, the landing angle,
  /// and the radius of this frame (degrees, object-layer units).
  float spiralRadius = 0;
  float spiralTime = 0;
  float angle = 0;
  float turnSign = 1;
  float reachRadius = 0;
  float landingAngle = 0;
  float radius = 0;
  eng::Vec2 previousPos;

  template <typename T>
  static void describeJourney(eng::Schema<T>& s) {
    describeVehicle(s);
    s.field("cruiseTimeMin", &DestinationVehicle::cruiseTimeMin)
        .field("cruiseTimeMax", &DestinationVehicle::cruiseTimeMax)
        .field("speedChangeMin", &DestinationVehicle::speedChangeMin)
        .field("speedChangeMax", &DestinationVehicle::speedChangeMax)
        .field("destinations", &DestinationVehicle::destinations)
        .field("destinationVariants", &DestinationVehicle::destinationVariants);
  }

  /// While cruising it moves with the world; afterwards it keeps its place at the destination.
  eng::Vec2 scrollBy(eng::Vec2 v) override;
  /// Lets the spawner remove the destination once it is out of range.
  void beforeRemoval() override;

  /// The destination's place in the object layer (its last one if it has gone).
  eng::Vec2 destination() const;
  /// The destination's own height: its size for a space object, its rectangle's height else.
  float destinationHeight(bool& isObject) const;

 protected:
  /// Cruise seconds, the first speed change countdown, and the cruise mode.
  void startJourney(float startSpeed);
  /// Counts down to the next speed change while cruising or spiralling.
  void speedChange(float dt);
  /// Makes the destination of `look` below the vehicle and starts the spiral's bookkeeping.
  void makeDestination(int look);
  /// One frame on the circle of the current radius; true when the landing angle is crossed.
  bool circleStep(float dt);
  /// One frame of the spiral in; true when its time is up (radius is then the reach length).
  bool spiralStep(float dt);
  /// Toggles the touch stop: a stopped vehicle moves on, a moving one stops.
  void touchStop();

  eng::NodeHandle destination_;
  eng::Vec2 lastDestination_;
};
