// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the title asks for a review: first on the third title start, then on the first start at
// least three days after the previous request. The counter and the date of the last request
// live in the preferences; every write is saved at once.

#include <chrono>
#include <optional>
#include <string>

struct ReviewRequest {
  /// Preferences: the counted title starts and the time of the last request.
  static constexpr const char* kStartCountKey = "HOWMANYGAMES";
  static constexpr const char* kLastRequestKey = "LASTCALLREVIEWDATE";
  /// From this many counted starts on (the counter starts at 1), the request may come.
  static constexpr int kFirstRequestAbove = 2;
  static constexpr std::chrono::minutes kQuietTime{4320};

  /// Counts this start and answers whether the review request shows now (and if so stores
  /// `now` as the last request). Without a review address there is nothing to ask for: it
  /// only counts.
  static bool decide(std::chrono::system_clock::time_point now, bool hasReviewAddress);

  /// "yyyyMMddHHmmss" in UTC.
  static std::string stamp(std::chrono::system_clock::time_point t);
  /// The time of a stamp; nothing when the text is not a valid one.
  static std::optional<std::chrono::system_clock::time_point> parseStamp(const std::string& text);
};
