// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings in layers: /etc/plomet/plomet.conf, then $XDG_CONFIG_HOME/plomet/plomet.conf, then
// the command line (--key value, --key=value, --flag). Config lines are key=value named like
// the flags; '#' starts a comment. The game never writes them.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct OptionSpec {
  std::string name;
  bool takesValue = false;
  std::string help;
};

class Options {
 public:
  explicit Options(std::vector<OptionSpec> specs) : specs_(std::move(specs)) {}

  /// Reads the config file layers (missing files are fine; bad lines are errors).
  bool readConfigFiles(std::string& error);
  bool readConfigFile(const std::string& path, std::string& error);
  /// Reads the command line over whatever the config set.
  bool parseCommandLine(int argc, char** argv, std::string& error);

  bool has(const std::string& name) const { return values_.count(name) != 0; }
  std::string get(const std::string& name, const std::string& fallback = {}) const;
  /// A flag is on when present with no value, or with 1/true/yes/on.
  bool flag(const std::string& name) const;
  void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
  void unset(const std::string& name) { values_.erase(name); }

  std::string helpText(const std::string& program) const;

  /// "WxH" → width and height, both positive.
  static std::optional<std::pair<int, int>> parseSize(const std::string& text);

 private:
  const OptionSpec* spec(const std::string& name) const;
  bool assign(const std::string& name, std::optional<std::string> value, const std::string& where,
              std::string& error);

  std::vector<OptionSpec> specs_;
  std::map<std::string, std::string> values_;
};

}  // namespace eng
