// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rocket trains: an engine and 2 to 4 coupled cars that cruise, make a destination, spiral
// in, circle it once and park above it. Each car follows the rear coupling of the one before,
// so the chain bends through turns without coming apart. A touch sounds the horn (or the steam
// whistle), stops the train a while with a hiss of its brakes, or, for the steam trains, puffs
// smoke with a chuff; a touch that lets a stopped train go on sounds the horn.

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/field_reader.h"
#include "objects/destination_vehicle.h"

class TrainSmoke;

/// The pictures of one train look: engine, middle car, last car and flame.
struct TrainLooks {
  std::shared_ptr<eng::Sprite> engine;
  std::shared_ptr<eng::Sprite> middle;
  std::shared_ptr<eng::Sprite> last;
  std::shared_ptr<eng::Sprite> flame;
};

namespace eng {
template <>
struct FieldCodec<TrainLooks> {
  static const char* typeName() {
    return "{\"engine\", \"middle\", \"last\", \"flame\": sprite names}";
  }
  static bool read(const nlohmann::json& j, TrainLooks& out, FieldReader& r);
  static nlohmann::json write(const TrainLooks& v);
};
}  // namespace eng

class RocketTrain : public DestinationVehicle {
 public:
  static constexpr float kTurnOdds = 120;
  static constexpr float kTurnMin = 15, kTurnMax = 30;
  static constexpr float kStartSpeed = 0.3f;
  static constexpr float kCircleSpeed = 0.2f;
  /// Parking height above the destination's surface.
  static constexpr float kParkGap = 50;
  /// Looks from this one on are steam trains.
  static constexpr int kFirstSteamLook = 2;
  /// Sound entries: the arrival's chuffs (which a smoke show plays too), the horn, the steam
  /// whistle, and the brakes of a touch stop.
  static constexpr int kSoundArrival = 0;
  static constexpr int kSoundHorn = 1;
  static constexpr int kSoundWhistle = 2;
  static constexpr int kSoundBrake = 3;

  std::vector<TrainLooks> looks;
  eng::Node* engineCar = nullptr;
  eng::Node* middleCar = nullptr;
  eng::Node* lastCar = nullptr;
  eng::Node* flame = nullptr;
  TrainSmoke* smoke = nullptr;

  float circled = 0;
  int carCount = 0;
  std::vector<eng::Node*> cars;
  std::vector<float> carLengths;
  bool isSteamTrain = false;
  int touchChoices = 0;
  int look = 0;

  static void describe(eng::Schema<RocketTrain>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void hitByRocket(eng::Collider*, eng::Vec2, float) override {}
  void frameStep() override;

  /// Keeps the cars coupled after the train's node moved from `before` to p: the engine turns
  /// towards v, each further car hangs on the rear coupling of the one before.
  void moveCars(eng::Vec2 v, eng::Vec2 p, eng::Vec2 before);

 private:
  void setPicture(eng::Node* part, const std::shared_ptr<eng::Sprite>& sprite);
  void makeCars();
  void prepareParking();
  void moveStep(float dt);
};
