// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's typed key-value settings and progress, kept in one JSON object file.
// Writes stay in memory until save(), which replaces the file all or nothing.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

/// Typed key-value store with int, float and string values, read with a default.
/// A value stored as one type and read as another gives the default, as a missing key does.
///
/// File: one JSON object, key → number or string; integers are ints, numbers with a fraction or
/// exponent are floats. A file that is unreadable, not a JSON object or larger than maxFileBytes
/// is renamed aside to "<name>.corrupt-<yyyymmdd-hhmmss>" with one log line, and the store starts
/// empty. Inside a valid object, entries that are no int (32-bit), float (finite, in range) or
/// string are dropped with one log line and vanish at the next save.
///
/// One store per file; main thread only. Never throws.
class PreferenceStore {
 public:
  /// What one entry holds.
  using Value = std::variant<int, float, std::string>;

  /// Largest preference file accepted, in bytes.
  static constexpr std::size_t maxFileBytes = 4 * 1024 * 1024;

  /// Loads `file` (the game passes "<data dir>/prefs.json"); a missing file is an empty store.
  explicit PreferenceStore(std::filesystem::path file);

  int getInt(std::string_view key, int defaultValue) const;
  float getFloat(std::string_view key, float defaultValue) const;
  std::string getString(std::string_view key, std::string_view defaultValue) const;

  /// Held in memory until save(). Replaces a value of any type under `key`.
  void setInt(std::string_view key, int value);
  /// A NaN or infinite value cannot be stored in the file: it is refused with a log line.
  void setFloat(std::string_view key, float value);
  /// Bytes that are not valid UTF-8 are saved as U+FFFD.
  void setString(std::string_view key, std::string_view value);

  bool hasKey(std::string_view key) const;
  /// Every value by key, as the state dump of a scenario shows them.
  const std::map<std::string, Value, std::less<>>& values() const { return values_; }
  void deleteKey(std::string_view key);
  void deleteAll();

  /// Writes every value to the file atomically. False (with a log line) when the file could not
  /// be written; the changes then stay unsaved and the old file stays as it was.
  bool save();

  /// True when a set or delete has changed something since the last successful save or load.
  bool hasUnsavedChanges() const { return unsavedChanges_; }

  const std::filesystem::path& file() const { return file_; }

 private:
  void load();
  void setAsideUnusableFile(std::string_view reason);
  void put(std::string_view key, Value value);
  const Value* find(std::string_view key) const;

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool unsavedChanges_ = false;
};

}  // namespace eng
