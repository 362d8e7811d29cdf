// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/runtime/options.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace eng {
namespace {
std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  size_t b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}
}  // namespace

const OptionSpec* Options::spec(const std::string& name) const {
  for (const auto& s : specs_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

bool Options::assign(const std::string& name, std::optional<std::string> value,
                     const std::string& where, std::string& error) {
  const OptionSpec* s = spec(name);
  if (!s) {
    error = where + ": unknown option \"" + name + "\" (see --help)";
    return false;
  }
  if (s->takesValue && !value) {
    error = where + ": option \"" + name + "\" needs a value";
    return false;
  }
  values_[name] = value.value_or("");
  // The two window modes exclude each other; the later layer wins.
  if (name == "fullscreen") values_.erase("windowed");
  if (name == "windowed") values_.erase("fullscreen");
  return true;
}

bool Options::readConfigFile(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) return true;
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
    if (!assign(key, value, path + ":" + std::to_string(number), error)) return false;
  }
  return true;
}

bool Options::readConfigFiles(std::string& error) {
  if (!readConfigFile("/etc/plomet/plomet.conf", error)) return false;
  std::string home;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) home = xdg;
  else if (const char* h = std::getenv("HOME"); h && *h) home = std::string(h) + "/.config";
  if (!home.empty() && !readConfigFile(home + "/plomet/plomet.conf", error)) return false;
  return true;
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
    if (!assign(arg, value, "command line", error)) return false;
  }
  return true;
}

std::string Options::get(const std::string& name, const std::string& fallback) const {
  auto it = values_.find(name);
  return it == values_.end() ? fallback : it->second;
}

bool Options::flag(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return false;
  const std::string& v = it->second;
  return v.empty() || v == "1" || v == "true" || v == "yes" || v == "on";
}

std::string Options::helpText(const std::string& program) const {
  std::ostringstream out;
  out << "usage: " << program << " [options]\n\n";
  for (const auto& s : specs_) {
    std::string left = "--" + s.name + (s.takesValue ? " VALUE" : "");
    out << "  " << left << std::string(left.size() < 24 ? 24 - left.size() : 1, ' ') << s.help << "\n";
  }
  out << "\nSettings may also be given as key=value lines in /etc/plomet/plomet.conf and\n"
         "$XDG_CONFIG_HOME/plomet/plomet.conf; the command line wins.\n";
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
