// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The remote settings the maker can change without an update. They come from the address in
// "remote_config_url" (unset: the built-in defaults and nothing is fetched), are checked key by
// key, and the last accepted answer is kept in the data folder so it applies offline too. A
// kept answer is fresh for twelve hours: within them no fetch goes out, unless a grown-up asks
// for one (--refresh-remote-config) or the developer mode is on. A kept answer applies only to
// the address it came from.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton_component.h"
#include "engine/scene/component_type.h"
#include "engine/time/wall_clock.h"
#include "services/remote_setting_values.h"

namespace eng {
struct WebResponse;
}

class RemoteSettings : public SingletonComponent<RemoteSettings> {
 public:
  /// Longest a fetch may take in all, seconds.
  static constexpr double kFetchTimeoutSeconds = 10;
  /// Name of the cached answer in the data folder.
  static constexpr const char* kCacheFileName = "remote_config.json";
  /// How long a fetched answer stands before the next visit fetches again.
  static constexpr std::chrono::hours kFreshFor{12};

  /// Longest a fetch may take, seconds (tests shorten it).
  double fetchTimeoutSeconds = kFetchTimeoutSeconds;

  static void describe(eng::Schema<RemoteSettings>& s);
  void awake() override;

  /// The values this component holds: the defaults overlaid with the last accepted answer.
  const RemoteSettingValues& active() const { return active_; }
  /// The values in force: the active ones, or the built-in defaults when the game has no
  /// remote settings component.
  static const RemoteSettingValues& values();

  /// Fetches and activates the remote values. `onEnd` runs once on the main thread, in a
  /// later frame, when the fetch has ended whatever its outcome; without an address (or
  /// offline), or while the kept answer is fresh, it ends at once and the values stay as they
  /// are.
  void fetch(std::function<void()> onEnd);
  /// Whether a fetch is under way.
  bool fetching() const { return fetching_; }

  /// Lets tests move the clock; the game's wall clock by default.
  static inline eng::WallTime (*now)() = &eng::wallClockNow;

 private:
  void fetched(const std::string& url, const eng::WebResponse& response);
  void finish(std::function<void()> onEnd);
  /// Whether the kept answer came from `url` less than kFreshFor ago.
  bool keptAnswerIsFresh(const std::string& url) const;
  std::filesystem::path cacheFile() const;

  RemoteSettingValues active_;
  bool fetching_ = false;
  /// Whoever asked while a fetch was under way waits for that one.
  std::vector<std::function<void()>> waiting_;
  /// Where the kept answer came from, and when (nothing: never, or not known).
  std::string keptSource_;
  std::optional<eng::WallTime> keptAt_;
  /// The grown-up asked for a fetch this run whatever the kept answer's age.
  bool refreshAsked_ = false;
};
