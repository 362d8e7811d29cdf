// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/web/url_escape.h"

namespace eng {

// Escapes byte by byte, so a multi-byte UTF-8 character becomes one group per byte: "é" (C3 A9)
// gives "%C3%A9".
std::string percentEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Plain char may be signed: without the cast, 0xC3 would be negative and index outside kHex.
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                            byte == '_' || byte == '~';
    if (unreserved) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0f];
    }
  }
  return out;
}

}  // namespace eng
