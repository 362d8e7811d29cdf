// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings in layers: the grown-ups' lock file, /etc/plomet/plomet.conf, then
// $XDG_CONFIG_HOME/plomet/plomet.conf, then the command line (--key value, --key=value, --flag).
// Config lines are key=value named like the flags; '#' starts a comment. The game never writes
// them. A bad config line is a warning and skipped, so one typo never keeps a child from
// playing; the command line stays strict. Keys the lock file sets cannot be changed by a later
// layer.

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace eng {

struct OptionSpec {
  std::string name;
  bool takesValue = false;
  std::string help;
  /// When not empty, the only values accepted.
  std::vector<std::string> choices = {};
  /// A further test of the value (sizes, numbers); null accepts any text.
  bool (*valid)(const std::string& value) = nullptr;
  /// What `valid` accepts, for the line that refuses a value; null points to --help instead.
  const char* expected = nullptr;
};

/// Where the layers come from; tests pass their own.
struct ConfigFiles {
  std::filesystem::path lock;
  std::filesystem::path system;
  std::filesystem::path user;
  /// `etc`/lock.conf, `etc`/plomet.conf and the user's file under $XDG_CONFIG_HOME (or
  /// ~/.config).
  static ConfigFiles standard(const std::filesystem::path& etc = "/etc/plomet");
};

class Options {
 public:
  explicit Options(std::vector<OptionSpec> specs) : specs_(std::move(specs)) {}

  /// Reads the command line; false with the reason in `error` on any mistake.
  bool parseCommandLine(int argc, char** argv, std::string& error);
  /// Builds the settings in force: the lock file, the system and user files, then the values of
  /// `commandLine` (an Options with the same specs). Missing files are fine; bad lines and
  /// attempts to change a locked key are logged as warnings.
  void load(const ConfigFiles& files, const Options& commandLine);
  /// Reads one config file over the current values, skipping (and logging) bad lines.
  /// Returns how many lines were skipped.
  int readConfigFile(const std::filesystem::path& path);

  bool has(const std::string& name) const { return values_.count(name) != 0; }
  std::string get(const std::string& name, const std::string& fallback = {}) const;
  /// A path setting with "~" read as the home folder (see pathFromSetting); empty when not set.
  std::filesystem::path path(const std::string& name) const;
  /// A flag is on when present with no value, or with 1/true/yes/on.
  bool flag(const std::string& name) const;
  /// True when the lock file set this key.
  bool locked(const std::string& name) const { return locked_.count(name) != 0; }

  std::string helpText(const std::string& program) const;

  /// "WxH" → width and height, both positive.
  static std::optional<std::pair<int, int>> parseSize(const std::string& text);

 private:
  const OptionSpec* spec(const std::string& name) const;
  /// Checks the name and value against the table; the reason in `error` when it does not fit.
  bool acceptable(const std::string& name, const std::optional<std::string>& value, std::string& error) const;
  /// Stores a checked value; false (nothing changed) when the lock holds the key.
  bool store(const std::string& name, const std::string& value);
  int readFile(const std::filesystem::path& path, bool locking);

  std::vector<OptionSpec> specs_;
  std::map<std::string, std::string> values_;
  std::set<std::string> locked_;
};

}  // namespace eng
