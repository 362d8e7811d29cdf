// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few facts the game notes about its use: user properties (version, screen shape, days
// since the first start, play time) and events. They never leave the machine: with
// "analytics=local" they are appended as JSON lines to a file in the data folder that a parent
// can read; with the default "off" they go nowhere. Play time is kept either way.

#include <chrono>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "base/singleton_component.h"
#include "engine/scene/component_type.h"
#include "engine/time/wall_clock.h"

class LocalAnalytics : public SingletonComponent<LocalAnalytics> {
 public:
  using Clock = std::chrono::system_clock;

  static constexpr const char* kLogFileName = "analytics.jsonl";
  /// Preferences: the play time in seconds so far, and the time of the first start.
  static constexpr const char* kPlayTimeKey = "prefKeyPlayTimeSeconds";
  static constexpr const char* kFirstBootKey = "prefKeyFirstBootDateTimeUTCStr";

  static void describe(eng::Schema<LocalAnalytics>& s);
  void awake() override;
  /// Sets the start-up user properties: version, aspect ratio, time since the first boot, play time.
  void start() override;
  /// Quitting counts the play time up to now.
  void onDestroy() override;

  void logScreenVisit(const std::string& screenName);
  void logPhotoSaved(int uniqueCount, int totalCount);
  void noteAppVersion();
  void noteAspectRatio();
  void noteTimeSinceFirstStart();
  /// Adds the time in the foreground since the last count to the stored total and saves it.
  void notePlayTime();

  /// The app goes to the background (true) or comes back (false).
  void onApplicationPause(bool paused);

  /// A UTC time as the stored first-boot value: 100-ns ticks since 0001-01-01 with bit 62 set.
  static std::int64_t toUtcTicks(Clock::time_point t);
  /// The time of a stored first-boot value; nothing when the text is not one.
  static std::optional<Clock::time_point> fromUtcTicks(const std::string& text);

  /// Lets tests move the clock; the game's wall clock by default.
  static inline Clock::time_point (*now)() = &eng::wallClockNow;

 private:
  void setUserProperty(const std::string& name, const std::string& value);
  void logEvent(const std::string& name, const nlohmann::json& parameters);
  void append(nlohmann::json line);

  Clock::time_point countedFrom_;
  bool paused_ = false;
};
