// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eight remote settings with their built-in defaults, and the checks a remote answer (or
// the cached copy of one) passes key by key before any of it is used.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

struct RemoteSettingValues {
  // The keys as the remote side names them.
  static constexpr const char* kInterstitialRetryKey = "Interstitial_retryInterval";
  static constexpr const char* kReviewThroughSystemKey = "ReviewRequest_iosUseApi";
  static constexpr const char* kAdaptiveBannerKey = "AdaptiveBanner_on";
  static constexpr const char* kPictureBookButtonKey = "PictureBookButton_on";
  static constexpr const char* kTrackingDialogKey = "TrackingPermissionDialog_on";
  static constexpr const char* kTrackingDialogTypeKey = "TrackingPermissionDialog_type";
  static constexpr const char* kTrackingDialogStartCountKey = "TrackingPermissionDialog_startCount";
  static constexpr const char* kNoticeDialogKey = "CommonDialog_contents";

  /// Seconds after an interstitial closed before the next one is loaded.
  std::int64_t interstitialRetrySeconds = 50;
  /// A phone build asks for its review through the system's own prompt.
  bool reviewThroughSystemPrompt = true;
  /// The banner is sized to the screen's width rather than the fixed phone size.
  bool adaptiveBanner = true;
  /// The title may show the picture-book site's button (in Japanese, with its address set).
  bool pictureBookButton = false;
  /// The tracking-permission prompt of a phone build: whether, which, and from which start.
  bool trackingDialog = false;
  std::int64_t trackingDialogType = 0;
  std::int64_t trackingDialogStartCount = 2;
  /// Settings of the notice dialog, itself a JSON text.
  std::string noticeDialog = R"({"isDisplay":false})";

  /// The defaults overlaid with every member of `answer` whose key is known and whose value has
  /// the key's type (counts and intervals not negative, the dialog text a JSON object). Every
  /// other member is ignored with one log line naming it. `accepted` (if given) receives the
  /// members that were taken, which is what the cache keeps.
  static RemoteSettingValues fromAnswer(const nlohmann::json& answer, nlohmann::json* accepted = nullptr);

  /// One line per key, "Key: value", in the table's order.
  std::string summary() const;
};
