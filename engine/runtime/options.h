// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings in layers: the grown-ups' lock file, /etc/plomet/plomet.conf, then
// $XDG_CONFIG_HOME/plomet/plomet.conf, then the command line in GNU style (--long-name value,
// --long-name=value, --flag, -h, -V, and -- to end the options). A config key is written as in
// the table ("keep_photos"); its option is the key with dashes for underscores
// ("--keep-photos"), and the key itself is still taken on the command line. The game never
// writes the files. A bad line of plomet.conf is a warning and skipped, so one typo never keeps
// a child from playing; the command line stays strict. Keys the lock file sets cannot be changed
// by a later layer, and a lock file that is there but cannot be read or understood stops the
// start: it never falls open to what the child's own files say.

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace eng {

struct ConfigLine;

/// Value names that mean a folder or a file, for --help and shell completion.
inline constexpr const char* kFolderValue = "DIR";
inline constexpr const char* kFileValue = "FILE";

/// Where an option may be given.
enum class OptionPlace {
  anywhere,
  /// What this run does (--help, --headless): a config line never turns a game into another run.
  commandLine,
  /// A grown-up's setting that a child at the keyboard must not change (the gate).
  configFile,
};

struct OptionSpec {
  /// The key in the config files, as written there; also still taken on the command line.
  std::string name;
  bool takesValue = false;
  std::string help;
  /// When not empty, the only values accepted.
  std::vector<std::string> choices = {};
  /// A further test of the value (sizes, numbers); null accepts any text.
  bool (*valid)(const std::string& value) = nullptr;
  /// What `valid` accepts, for the line that refuses a value; null points to --help instead.
  const char* expected = nullptr;
  /// What the value is in --help: kFolderValue, kFileValue, "URL", "WxH"…; an option with
  /// choices shows them instead.
  std::string valueName = {};
  /// The one-letter option (-h), if any.
  char shortName = 0;
  OptionPlace place = OptionPlace::anywhere;
  /// A flag that must be on the command line for this one to be taken ("headless"), from the
  /// command line and from the files alike.
  std::string needs = {};

  /// "--keep-photos" for the key "keep_photos".
  std::string longName() const;
  /// What follows the option's name in --help: "DIR", "ja|en"; empty for a flag.
  std::string valueText() const;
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
  /// attempts to change a locked key are logged as warnings. False, with a message for the
  /// grown-up who set up the machine in `lockProblem`, when the lock file is there but cannot be
  /// read or holds a line that is not understood: the game must not start then, and nothing of
  /// the other layers is applied.
  bool load(const ConfigFiles& files, const Options& commandLine, std::string& lockProblem);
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

  const std::vector<OptionSpec>& specs() const { return specs_; }

  /// "WxH" → width and height, both positive.
  static std::optional<std::pair<int, int>> parseSize(const std::string& text);

 private:
  const OptionSpec* spec(const std::string& name) const;
  const OptionSpec* specOfArgument(const std::string& argument) const;
  /// Checks a value against its spec; the reason (after the option's name) in `error`.
  static bool acceptable(const OptionSpec& spec, const std::optional<std::string>& value, std::string& error);
  /// Stores a checked value; false (nothing changed) when the lock holds the key.
  bool store(const std::string& name, const std::string& value);
  /// Reads a system or user file; the lock file is read by readLock.
  int readFile(const std::filesystem::path& path, const Options* commandLine);
  bool readLock(const std::filesystem::path& path, const Options& commandLine, std::string& problem);
  /// Why `line` of a config file cannot be taken in this run; empty when it can.
  std::string lineProblem(const ConfigLine& line, const Options* commandLine) const;

  std::vector<OptionSpec> specs_;
  std::map<std::string, std::string> values_;
  std::set<std::string> locked_;
};

}  // namespace eng
