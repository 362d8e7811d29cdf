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

  float playTimeF = 5, playTimeT = 8;
  float speedUpTimeF = 2, speedUpTimeT = 4;
  /// Per look: catalog number and sub-number of the destination.
  std::vector<int> endOfPoint;
  std::vector<int> endOfPoint2;

  int mode = -1;
  float totalTm = 0;
  float uSpeedUpTime = 0;
  float uSpeedWaitTime = 0;
  eng::Node* targetPos = nullptr;
  float pointR = 0;
  float pointDeg = 0;
  float pointAdd = 1;
  float pointReachTime = 0;
  float pointReachLength = 0;
  float pointReachDeg = 0;
  float uR = 0;
  eng::Vec2 posBk;

  template <typename T>
  static void describeJourney(eng::Schema<T>& s) {
    describeVehicle(s);
    s.field("playTimeF", &DestinationVehicle::playTimeF)
        .field("playTimeT", &DestinationVehicle::playTimeT)
        .field("speedUpTimeF", &DestinationVehicle::speedUpTimeF)
        .field("speedUpTimeT", &DestinationVehicle::speedUpTimeT)
        .field("endOfPoint", &DestinationVehicle::endOfPoint)
        .field("endOfPoint2", &DestinationVehicle::endOfPoint2);
  }

  /// While cruising it moves with the world; afterwards it keeps its place at the destination.
  eng::Vec2 addPosition(eng::Vec2 v) override;
  /// Lets the spawner remove the destination once it is out of range.
  void MyDestroy() override;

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
  /// One frame on the circle of radius uR; true when the landing angle is crossed.
  bool circleStep(float dt);
  /// One frame of the spiral in; true when its time is up (uR is then the reach length).
  bool spiralStep(float dt);
  /// Toggles the touch stop: a stopped vehicle moves on, a moving one stops.
  void touchStop();

  eng::NodeHandle target_;
  eng::Vec2 lastTarget_;
};
