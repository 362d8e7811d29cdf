// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text made safe to stand as one item of a web address's query.

#include <string>
#include <string_view>

namespace eng {

/// Every byte but the letters, digits and "-._~" written as %XX (upper-case hex), so that
/// "&", "=", "/" and the rest cannot change the address's shape: the same text as
/// libcurl's curl_easy_escape.
std::string percentEncoded(std::string_view text);

}  // namespace eng
