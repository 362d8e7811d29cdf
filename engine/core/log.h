// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One-line diagnostics for the player's terminal and the test logs. Never throws.
// Arguments are streamed one after another: logWarning("no sprite ", name, " in ", file).

#include <sstream>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { debug, info, warning, error };

/// Writes one line to stderr, prefixed with the level. Thread-safe. Info and debug lines are
/// dropped unless verbose output is on; warnings and errors always show.
void logLine(LogLevel level, std::string_view message);

/// Info and debug lines on or off (off at start: a player's terminal stays quiet).
void setVerboseLog(bool on);

/// Number of warnings and errors logged so far (the content check fails on any).
int loggedProblemCount();

/// Joins the arguments as an ostream would print them.
template <typename... Args>
std::string concat(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  return out.str();
}

template <typename... Args>
void logInfo(const Args&... args) { logLine(LogLevel::info, concat(args...)); }
template <typename... Args>
void logWarning(const Args&... args) { logLine(LogLevel::warning, concat(args...)); }
template <typename... Args>
void logError(const Args&... args) { logLine(LogLevel::error, concat(args...)); }

}  // namespace eng
