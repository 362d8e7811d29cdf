// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/utf16_text.h"

namespace {

struct Character {
  std::size_t bytes;  // length of its UTF-8 sequence
  int units;          // its UTF-16 code units
};

// The character that starts at `at`. A malformed sequence is taken one byte at a time, so a
// damaged name still has a length and can still be cut.
Character characterAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 && lead < 0xF8 ? 4
                                     : lead >= 0xE0                 ? 3
                                     : lead >= 0xC0                 ? 2
                                                                    : 0;
  if (length == 0 || at + length > text.size()) return {1, 1};
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return {1, 1};
  }
  return {length, length == 4 ? 2 : 1};
}

}  // namespace

int utf16Length(std::string_view utf8) {
  int units = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const Character c = characterAt(utf8, at);
    units += c.units;
    at += c.bytes;
  }
  return units;
}

std::string utf16Prefix(std::string_view utf8, int units) {
  std::size_t at = 0;
  while (at < utf8.size()) {
    const Character c = characterAt(utf8, at);
    if (c.units > units) break;
    units -= c.units;
    at += c.bytes;
  }
  return std::string(utf8.substr(0, at));
}
