// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/runtime/options.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/files/atomic_file.h"
#include "engine/files/base_folders.h"

namespace eng {
namespace {
constexpr const char* kFlagWords[] = {"", "1", "0", "true", "false", "yes", "no", "on", "off"};
constexpr const char* kOnWords[] = {"", "1", "true", "yes", "on"};
// A config file is a few dozen lines; anything near this is not one.
constexpr std::size_t kMaxConfigBytes = 1u << 20;

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  size_t b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

bool isOnWord(const std::string& v) {
  return std::find(std::begin(kOnWords), std::end(kOnWords), v) != std::end(kOnWords);
}

// The two window modes exclude each other: setting one drops the other.
std::string partnerOf(const std::string& name) {
  if (name == "fullscreen") return "windowed";
  if (name == "windowed") return "fullscreen";
  return {};
}

std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& w : words) out += (out.empty() ? "" : "|") + w;
  return out;
}
}  // namespace

ConfigFiles ConfigFiles::standard(const std::filesystem::path& etc) {
  ConfigFiles files{etc / "lock.conf", etc / "plomet.conf", {}};
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') files.user = xdg;
  else if (const std::filesystem::path home = homeFolder(); !home.empty()) files.user = home / ".config";
  if (!files.user.empty()) files.user = files.user / "plomet" / "plomet.conf";
  return files;
}

const OptionSpec* Options::spec(const std::string& name) const {
  for (const auto& s : specs_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

bool Options::acceptable(const std::string& name, const std::optional<std::string>& value,
                         std::string& error) const {
  const OptionSpec* s = spec(name);
  if (!s) {
    error = "unknown option \"" + name + "\" (see --help)";
    return false;
  }
  if (!s->takesValue) {
    if (value && std::find(std::begin(kFlagWords), std::end(kFlagWords), *value) == std::end(kFlagWords)) {
      error = "option \"" + name + "\" is on or off, not \"" + *value + "\"";
      return false;
    }
    return true;
  }
  if (!value || value->empty()) {
    error = "option \"" + name + "\" needs a value";
    return false;
  }
  bool chosen = s->choices.empty() || std::find(s->choices.begin(), s->choices.end(), *value) != s->choices.end();
  if (!chosen || (s->valid && !s->valid(*value))) {
    std::string hint = s->choices.empty() ? std::string(" (see --help)") : " (" + joined(s->choices) + ")";
    if (chosen && s->expected) hint = std::string(": ") + s->expected;
    error = "option \"" + name + "\" does not take \"" + *value + "\"" + hint;
    return false;
  }
  return true;
}

bool Options::store(const std::string& name, const std::string& value) {
  std::string partner = partnerOf(name);
  if (locked(name) || (!partner.empty() && locked(partner))) return false;
  values_[name] = value;
  if (!partner.empty() && isOnWord(value)) values_.erase(partner);
  return true;
}

int Options::readFile(const std::filesystem::path& path, bool locking) {
  // Read without waiting: a FIFO or a device named like a config file is skipped, not waited on.
  const std::optional<std::string> text = readWholeFile(path, kMaxConfigBytes);
  if (!text) {
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored)) logWarning(logPath(path), ": not a readable file; skipped");
    return 0;
  }
  std::istringstream in(*text);
  int skipped = 0;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    line = trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    size_t eq = line.find('=');
    std::string key = trim(line.substr(0, eq));
    std::optional<std::string> value;
    if (eq != std::string::npos) value = trim(line.substr(eq + 1));
    std::string where = logPath(path) + ":" + std::to_string(number) + ": ";
    std::string error;
    if (!acceptable(key, value, error)) {
      logWarning(where, error, "; line skipped");
      ++skipped;
      continue;
    }
    if (!store(key, value.value_or(""))) {
      logWarning(where, "\"", key, "\" is locked by the grown-ups' lock file; line skipped");
      ++skipped;
      continue;
    }
    if (locking) locked_.insert(key);
  }
  return skipped;
}

int Options::readConfigFile(const std::filesystem::path& path) { return readFile(path, false); }

void Options::load(const ConfigFiles& files, const Options& commandLine) {
  if (!files.lock.empty()) readFile(files.lock, true);
  if (!files.system.empty()) readFile(files.system, false);
  if (!files.user.empty()) readFile(files.user, false);
  for (const auto& [name, value] : commandLine.values_) {
    if (!store(name, value)) logWarning("--", name, " is locked by the grown-ups' lock file; ignored");
  }
}

bool Options::parseCommandLine(int argc, char** argv, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (!arg.starts_with("--")) {
      error = "unexpected argument \"" + arg + "\" (see --help)";
      return false;
    }
    arg = arg.substr(2);
    std::optional<std::string> value;
    if (size_t eq = arg.find('='); eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    const OptionSpec* s = spec(arg);
    if (s && s->takesValue && !value && i + 1 < argc) value = argv[++i];
    if (!acceptable(arg, value, error)) return false;
    store(arg, value.value_or(""));
  }
  return true;
}

std::string Options::get(const std::string& name, const std::string& fallback) const {
  auto it = values_.find(name);
  return it == values_.end() ? fallback : it->second;
}

std::filesystem::path Options::path(const std::string& name) const {
  return pathFromSetting(get(name)).value_or(std::filesystem::path());
}

bool Options::flag(const std::string& name) const {
  auto it = values_.find(name);
  return it != values_.end() && isOnWord(it->second);
}

std::string Options::helpText(const std::string& program) const {
  std::ostringstream out;
  out << "usage: " << program << " [options]\n\n";
  for (const auto& s : specs_) {
    std::string left = "--" + s.name;
    if (s.takesValue) left.append(" ").append(s.choices.empty() ? "VALUE" : joined(s.choices));
    out << "  " << left << std::string(left.size() < 24 ? 24 - left.size() : 1, ' ') << s.help << "\n";
  }
  out << "\nSettings may also be given as key=value lines in /etc/plomet/plomet.conf and\n"
         "$XDG_CONFIG_HOME/plomet/plomet.conf; the command line wins. Keys set in\n"
         "/etc/plomet/lock.conf cannot be changed by either.\n";
  return out.str();
}

std::optional<std::pair<int, int>> Options::parseSize(const std::string& text) {
  size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  try {
    size_t used = 0;
    int w = std::stoi(text.substr(0, x), &used);
    if (used != x) return std::nullopt;
    std::string rest = text.substr(x + 1);
    int h = std::stoi(rest, &used);
    if (used != rest.size() || w <= 0 || h <= 0 || w > 16384 || h > 16384) return std::nullopt;
    return std::make_pair(w, h);
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace eng
