// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outcome of one HTTP GET, as handed to the caller's callback.

#include <string>
#include <utility>

namespace eng {

struct WebResponse {
  bool ok = false;        ///< the transfer completed with a 2xx status
  long status = 0;        ///< HTTP status of the last response, 0 when none arrived
  std::string body;       ///< response body, kept for error statuses too
  std::string error;      ///< why it failed, empty when ok
  bool timedOut = false;  ///< the time-out ended it

  /// A request that failed before any response, for the reason `why`.
  static WebResponse failure(std::string why) {
    WebResponse response;
    response.error = std::move(why);
    return response;
  }
};

}  // namespace eng
