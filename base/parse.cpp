// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/parse.h"

#include <charconv>

namespace {

// Reads an int, a float or a 64-bit integer from a text, with this one template behind all three
// overloads. It trims blanks and a plus sign, then lets from_chars read the rest, which does not
// depend on the locale.
template <typename T>
T parseWhole(std::string_view s, T fallback) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  // from_chars accepts no leading plus, so it is dropped here. "+-5" keeps its plus and so ends in
  // the fallback, as does a lone "+".
  if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
  if (s.empty()) return fallback;
  T value{};
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Reading stops at the first character that does not fit, so "12px" ends early and is refused; a
  // number out of range for T sets the error.
  if (error != std::errc() || end != s.data() + s.size()) return fallback;
  return value;
}

}  // namespace

int Parse::numberOr(std::string_view text, int fallback) { return parseWhole(text, fallback); }
float Parse::numberOr(std::string_view text, float fallback) { return parseWhole(text, fallback); }
std::int64_t Parse::numberOr(std::string_view text, std::int64_t fallback) {
  return parseWhole(text, fallback);
}
