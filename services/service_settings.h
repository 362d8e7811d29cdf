// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grown-ups' switches for everything that could reach outside the game: ads, remote
// settings, analytics and the usage hit. All are off until plomet.conf or a flag turns them on,
// and "offline" wins over every address.

#include <filesystem>
#include <string>

namespace eng {
class Options;
}

struct ServiceSettings {
  enum class Ads { none, house };

  Ads ads = Ads::none;
  /// Folder of the house ads' pictures; empty means the installed assets/ads.
  std::filesystem::path adsDir;
  std::string remoteConfigUrl;
  /// A grown-up asked for the remote settings afresh this run, however recent the kept ones.
  bool refreshRemoteConfig = false;
  /// Events and user properties go to a JSON-lines file in the data folder; never sent.
  bool analyticsLocal = false;
  std::string accessLogUrl;
  bool offline = false;

  /// The address to use, or empty when it is unset or the game is offline.
  std::string usableUrl(const std::string& url) const { return offline ? std::string() : url; }

  /// Reads "ads", "ads_dir", "remote_config_url", "refresh-remote-config", "analytics",
  /// "access_log_url" and "offline"
  /// (the option table has already refused values these settings do not take).
  static ServiceSettings fromOptions(const eng::Options& options);

  /// The settings of this run (the defaults until the start-up sets them).
  static ServiceSettings& current();
};
