// SPDX-License-Identifier: GPL-3.0-or-later
// A query item is written exactly as libcurl escapes it, so that the addresses the game sends
// stay the same in every build, the browser's (which has no libcurl) included.

#include "engine/web/url_escape.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

std::string curlEscaped(const std::string& text) {
  char* out = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  std::string result = out ? out : "";
  curl_free(out);
  return result;
}

TEST(PercentEncoded, IsWhatLibcurlMakes) {
  const std::string cases[] = {
      "",
      "plain-Text_0.9~",
      "a b&c=d/e?f#g%h+i",
      "\xe3\x81\xa1\xe3\x81\x8d\xe3\x82\x85\xe3\x81\x86",  // Japanese in UTF-8
      std::string("nul\0inside", 10),
      "\x01\x1f\x7f\x80\xff",
  };
  for (const std::string& text : cases) EXPECT_EQ(percentEncoded(text), curlEscaped(text)) << text;
  EXPECT_EQ(percentEncoded("a b&c"), "a%20b%26c");
}

}  // namespace
}  // namespace eng
