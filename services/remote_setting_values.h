// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eight remote settings with their built-in defaults, and the checks a remote answer (or
// the cached copy of one) passes key by key before any of it is used.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

struct RemoteSettingValues {
  // The keys as the remote side names them.
  static constexpr const char* KEY_Interstitial_retryInterval = "Interstitial_retryInterval";
  static constexpr const char* KEY_ReviewRequest_iosUseApi = "ReviewRequest_iosUseApi";
  static constexpr const char* KEY_AdaptiveBanner_on = "AdaptiveBanner_on";
  static constexpr const char* KEY_PictureBookButton_on = "PictureBookButton_on";
  static constexpr const char* KEY_TrackingPermissionDialog_on = "TrackingPermissionDialog_on";
  static constexpr const char* KEY_TrackingPermissionDialog_type = "TrackingPermissionDialog_type";
  static constexpr const char* KEY_TrackingPermissionDialog_startCount = "TrackingPermissionDialog_startCount";
  static constexpr const char* KEY_CommonDialog_contents = "CommonDialog_contents";

  std::int64_t Interstitial_retryInterval = 50;
  bool ReviewRequest_iosUseApi = true;
  bool AdaptiveBanner_on = true;
  bool PictureBookButton_on = false;
  bool TrackingPermissionDialog_on = false;
  std::int64_t TrackingPermissionDialog_type = 0;
  std::int64_t TrackingPermissionDialog_startCount = 2;
  /// Settings of the notice dialog, itself a JSON text.
  std::string CommonDialog_contents = R"({"isDisplay":false})";

  /// The defaults overlaid with every member of `answer` whose key is known and whose value has
  /// the key's type (counts and intervals not negative, the dialog text a JSON object). Every
  /// other member is ignored with one log line naming it. `accepted` (if given) receives the
  /// members that were taken, which is what the cache keeps.
  static RemoteSettingValues fromAnswer(const nlohmann::json& answer, nlohmann::json* accepted = nullptr);

  /// One line per key, "Key: value", in the table's order.
  std::string summary() const;
};
