// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of a settings file: key=value lines, '#' starts a comment, blanks around keys and
// values do not count (a byte-order mark from a Windows editor counts as a blank, and so does
// the CR that ends a CRLF line). Which keys and values are good is the option table's business.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// A settings file is a few dozen lines; anything larger than this is not one.
inline constexpr std::size_t kMaxConfigFileBytes = 1u << 20;

/// What is found where a settings file may be.
struct ConfigFileText {
  enum class State { missing, read, unreadable };
  State state = State::missing;
  /// The file's bytes, when read.
  std::string text;
  /// Why it could not be read, in words for a grown-up ("is a folder, not a file").
  std::string problem;
};

/// Reads the file at `path` without ever waiting on it (a FIFO or a device there is refused, not
/// opened for reading). Missing means nothing is there at all; a link to nothing is unreadable.
ConfigFileText readConfigFileText(const std::filesystem::path& path);

/// One line of a settings file that says something.
struct ConfigLine {
  int number = 0;
  std::string key;
  /// Absent for a bare key ("nosound"), which sets a flag.
  std::optional<std::string> value;
  /// Set when the line holds bytes no settings line has (a NUL, a control character): the key
  /// and value are then not to be used.
  std::string problem;
};

/// The lines of `text` that are neither blank nor only a comment, in order.
std::vector<ConfigLine> splitConfigLines(std::string_view text);

}  // namespace eng
