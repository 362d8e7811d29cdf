// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace eng {
namespace {
// Writes log lines to stderr and counts the problems among them. logLine counts warnings and
// errors, drops quieter lines unless verbose is on, and takes the mutex only for the write, so
// lines from several threads do not mix.
std::mutex logMutex;
std::atomic<int> problemCount{0};
std::atomic<bool> verbose{false};

const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::debug: return "debug";
    case LogLevel::info: return "info";
    case LogLevel::warning: return "warning";
    case LogLevel::error: return "error";
  }
  return "";
}
}  // namespace

void logLine(LogLevel level, std::string_view message) {
  bool problem = level == LogLevel::warning || level == LogLevel::error;
  if (problem) ++problemCount;
  else if (!verbose.load()) return;
  std::lock_guard lock(logMutex);
  // The precision bounds the read, because a string_view need not end in a null character.
  std::fprintf(stderr, "plomet: %s: %.*s\n", prefix(level), static_cast<int>(message.size()),
               message.data());
}

void setVerboseLog(bool on) { verbose.store(on); }

int loggedProblemCount() { return problemCount.load(); }

}  // namespace eng
