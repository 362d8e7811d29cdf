// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/service_settings.h"

#include "engine/runtime/options.h"

// Turns the parsed options into the service switches, where any word but "house" or "local" leaves
// ads or analytics off, and holds the one settings object that the services share.
ServiceSettings ServiceSettings::fromOptions(const eng::Options& options) {
  ServiceSettings s;
  s.ads = options.get("ads", "none") == "house" ? Ads::house : Ads::none;
  s.analyticsLocal = options.get("analytics", "off") == "local";
  s.adsDir = options.path("ads_dir");
  s.remoteConfigUrl = options.get("remote_config_url");
  s.refreshRemoteConfig = options.flag("refresh-remote-config");
  s.accessLogUrl = options.get("access_log_url");
  s.offline = options.flag("offline");
  return s;
}

ServiceSettings& ServiceSettings::current() {
  static ServiceSettings settings;
  return settings;
}
