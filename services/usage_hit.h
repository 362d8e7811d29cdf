// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One usage hit to the maker's web site, at most once an hour: when the game starts and when it
// comes back from the background. Only when "access_log_url" is set (and not offline); the hit
// carries a random installation number, the country of the locale and the build's version code.

#include <chrono>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/time/wall_clock.h"

namespace eng {
struct WebResponse;
}

class UsageHit : public eng::Component {
 public:
  using Clock = std::chrono::system_clock;

  /// Paths of the hit on the maker's site, by the game's language.
  static constexpr const char* kJapanesePath = "/apps_settings/and/ad/PlometJP";
  static constexpr const char* kEnglishPath = "/apps_settings/and/ad/PlometEN";
  /// Preference: the local time of the last hit.
  static constexpr const char* kLastHitKey = "prefKeySendLogInterval";
  static constexpr double kTimeoutSeconds = 10;
  static constexpr double kIntervalMinutes = 60;

  static void describe(eng::Schema<UsageHit>& s);
  void awake() override;
  void start() override { send(); }

  /// Coming back from the background sends again (if an hour has passed).
  void onApplicationPause(bool paused);
  void send();
  /// Whether an hour has passed since the last hit; if so the time is noted and saved first,
  /// so a hit that fails is not tried again within the hour.
  bool claimHour();

  /// Local time as 17 digits, yyyyMMddHHmmssfff, and back.
  static std::string formatLocalTime(Clock::time_point t);
  static std::optional<Clock::time_point> parseLocalTime(const std::string& text);

  /// The address of the hit: the site's address with the language's path (the site counts
  /// Japanese players and all others apart) added to its path and
  /// the escaped items to its query (after any query of its own), without a fragment; empty
  /// when `base` is no address.
  static std::string hitUrl(const std::string& base, const std::string& language, const std::string& id, const std::string& country,
                            const std::string& app);

  /// Lets tests move the clock; the game's wall clock by default.
  static inline Clock::time_point (*now)() = &eng::wallClockNow;

 private:
  void answered(const eng::WebResponse& response);
};

/// Where the hit's items come from on this platform.
struct UsageHitFacts {
  /// Preference: the installation number.
  static constexpr const char* kInstallationIdKey = "prefKeyAccessLogInstallationId";
  /// A random number made once per installation and kept in the preferences; never a
  /// hardware or account identifier.
  static std::string installationId();
  /// The country of the locale (LC_ALL, LC_MESSAGES, LANG), like "JP"; empty when none is set.
  static std::string country();
  /// The build's version code: major·10000 + minor·100 + patch.
  static std::string versionCode();
};
