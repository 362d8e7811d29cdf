// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The remote settings the maker can change without an update. They come from the address in
// "remote_config_url" (unset: the built-in defaults and nothing is fetched), are checked key by
// key, and the last accepted answer is kept in the data folder so it applies offline too.

#include <functional>
#include <string>

#include "base/singleton_component.h"
#include "engine/scene/component_type.h"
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
  /// offline) it ends at once and the values stay as they are.
  void fetch(std::function<void()> onEnd);
  /// Whether a fetch is under way.
  bool fetching() const { return fetchesRunning_ > 0; }

 private:
  void fetched(const eng::WebResponse& response);
  void finish(std::function<void()> onEnd);
  std::filesystem::path cacheFile() const;

  RemoteSettingValues active_;
  int fetchesRunning_ = 0;
};
