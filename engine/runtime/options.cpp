// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/runtime/options.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/core/printable.h"
#include "engine/files/base_folders.h"
#include "engine/runtime/config_file.h"

namespace eng {
namespace {
// Builds the settings in force from a table of option specs, with each value held as text under
// its key. A line from a file goes through lineProblem() and an argument through
// parseCommandLine(); both check the value with acceptable(), and store() then writes it unless a
// lock holds the key. load() runs the layers from lock to command line, so a later layer replaces
// an earlier one except where the lock has spoken. The command line is parsed first, into an
// Options of its own, because the files' lines are judged against its flags.
constexpr const char* kFlagWords[] = {"", "1", "0", "true", "false", "yes", "no", "on", "off"};
// Each word here must also be in kFlagWords, or acceptable() would refuse it before it could count
// as on. The empty word stands for a bare flag, which is stored as "". The comparison is exact, so
// "True" is refused.
constexpr const char* kOnWords[] = {"", "1", "true", "yes", "on"};
// A file of junk is reported by its first bad lines and a count, not line by line.
constexpr int kReportedBadLines = 5;
// The lock's message is read in a small window: it names this many of its bad lines.
constexpr int kReportedLockLines = 3;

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

std::string inQuotes(const std::string& text) { return "\"" + printable(text) + "\""; }
}  // namespace

std::string OptionSpec::longName() const {
  std::string option = "--" + name;
  std::replace(option.begin(), option.end(), '_', '-');
  return option;
}

std::string OptionSpec::valueText() const {
  if (!takesValue) return {};
  if (!choices.empty()) return joined(choices);
  return valueName.empty() ? "VALUE" : valueName;
}

// XDG_CONFIG_HOME counts only when it is an absolute path; otherwise the home folder's .config is
// used. With neither, the user path stays empty and load() passes over that layer.
ConfigFiles ConfigFiles::standard(const std::filesystem::path& etc) {
  ConfigFiles files{etc / "lock.conf", etc / "plomet.conf", {}};
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') files.user = xdg;
  else if (const std::filesystem::path home = homeFolder(); !home.empty()) files.user = home / ".config";
  if (!files.user.empty()) files.user = files.user / "plomet" / "plomet.conf";
  return files;
}

// The pointer leads into specs_, which no method changes after construction, so it holds as long
// as this Options does.
const OptionSpec* Options::spec(const std::string& name) const {
  for (const auto& s : specs_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

// Takes the dashed name, the key as written in the table, or the one letter. Any "=value" must be
// cut off beforehand, as the whole argument is compared. The shortName test keeps options without
// a letter from matching on a zero character.
const OptionSpec* Options::specOfArgument(const std::string& argument) const {
  for (const auto& s : specs_) {
    if (s.longName() == argument || "--" + s.name == argument || (s.shortName && argument == std::string{'-', s.shortName})) {
      return &s;
    }
  }
  return nullptr;
}

// Leaves in error a phrase that reads on from the option's name, which callers put in front. With
// the choices ja and en, "fr" gives: does not take "fr" (ja|en). A flag may come without a value,
// but an option that takes one refuses both a missing and an empty value.
bool Options::acceptable(const OptionSpec& s, const std::optional<std::string>& value, std::string& error) {
  if (!s.takesValue) {
    if (value && std::find(std::begin(kFlagWords), std::end(kFlagWords), *value) == std::end(kFlagWords)) {
      error = "is on or off, not " + inQuotes(*value);
      return false;
    }
    return true;
  }
  if (!value || value->empty()) {
    error = "needs a value (" + s.valueText() + ")";
    return false;
  }
  bool chosen = s.choices.empty() || std::find(s.choices.begin(), s.choices.end(), *value) != s.choices.end();
  if (!chosen || (s.valid && !s.valid(*value))) {
    std::string hint = s.choices.empty() ? std::string(" (see --help)") : " (" + joined(s.choices) + ")";
    // The value is among the choices, or there are none, so it was the valid test that refused it
    // and its own description is the better hint.
    if (chosen && s.expected) hint = std::string(": ") + s.expected;
    error = "does not take " + inQuotes(*value) + hint;
    return false;
  }
  return true;
}

// A lock on either window mode holds both: once fullscreen is locked, even windowed=0 is refused.
// An off value leaves the partner alone, so windowed=0 does not erase fullscreen=1.
bool Options::store(const std::string& name, const std::string& value) {
  std::string partner = partnerOf(name);
  if (locked(name) || (!partner.empty() && locked(partner))) return false;
  values_[name] = value;
  if (!partner.empty() && isOnWord(value)) values_.erase(partner);
  return true;
}

std::string Options::lineProblem(const ConfigLine& line, const Options* commandLine) const {
  if (!line.problem.empty()) return line.problem;
  if (line.key.empty()) return "no setting named before \"=\"";
  const OptionSpec* s = spec(line.key);
  if (!s) return "unknown setting " + inQuotes(line.key);
  if (s->place == OptionPlace::commandLine) return inQuotes(line.key) + " is an option of the command line only";
  // With no command line at hand, as from readConfigFile(), a setting that needs a flag is
  // refused. The needed flag must itself be in the table, since its spec is used here unchecked.
  if (!s->needs.empty() && !(commandLine && commandLine->flag(s->needs))) {
    return inQuotes(line.key) + " is taken only by a run with " + spec(s->needs)->longName();
  }
  std::string error;
  if (!acceptable(*s, line.value, error)) return inQuotes(line.key) + " " + error;
  return {};
}

// Returns 0 for a missing or unreadable file too, so the result alone does not tell that a file
// was read. Lines refused by the lock count as skipped.
int Options::readFile(const std::filesystem::path& path, const Options* commandLine) {
  const ConfigFileText file = readConfigFileText(path);
  if (file.state == ConfigFileText::State::missing) return 0;
  if (file.state == ConfigFileText::State::unreadable) {
    logWarning(logPath(path), ": ", file.problem, "; skipped");
    return 0;
  }
  int skipped = 0;
  const auto skip = [&](int number, const std::string& why) {
    // Counting goes on after the reports stop: 8 bad lines give 5 warnings, then one saying that 3
    // more were skipped, 8 in all.
    if (++skipped <= kReportedBadLines) logWarning(logPath(path), ":", number, ": ", why, "; line skipped");
  };
  for (const ConfigLine& line : splitConfigLines(file.text)) {
    if (std::string why = lineProblem(line, commandLine); !why.empty()) {
      skip(line.number, why);
    } else if (!store(line.key, line.value.value_or(""))) {
      skip(line.number, inQuotes(line.key) + " is locked by the grown-ups' lock file");
    }
  }
  if (skipped > kReportedBadLines) {
    logWarning(logPath(path), ": ", skipped - kReportedBadLines, " more bad lines skipped (", skipped, " in all)");
  }
  return skipped;
}

// True means the lock is absent or wholly applied. One bad line fails the whole file, but reading
// goes on so that the message can name several at once.
bool Options::readLock(const std::filesystem::path& path, const Options& commandLine, std::string& problem) {
  const ConfigFileText file = readConfigFileText(path);
  if (file.state == ConfigFileText::State::missing) return true;
  const std::string lock = "The grown-ups' lock file " + logPath(path);
  std::string why;
  if (file.state == ConfigFileText::State::unreadable) {
    why = lock + " " + file.problem + ".";
  } else {
    std::set<std::string> keys;
    int bad = 0;
    for (const ConfigLine& line : splitConfigLines(file.text)) {
      if (std::string lineWhy = lineProblem(line, &commandLine); !lineWhy.empty()) {
        if (++bad <= kReportedLockLines) why += "\n  line " + std::to_string(line.number) + ": " + lineWhy;
        continue;
      }
      // Within the lock a later line wins, as in any settings file; its keys lock afterwards.
      store(line.key, line.value.value_or(""));
      keys.insert(line.key);
    }
    if (bad > kReportedLockLines) why += "\n  and " + std::to_string(bad - kReportedLockLines) + " more";
    if (bad == 0) {
      // The keys lock only now, after the last line. Locking them one by one would make store()
      // refuse a repeated key, or the second of the two window modes, within the lock file itself.
      locked_ = std::move(keys);
      return true;
    }
    why = lock + " has lines that Plomet cannot apply:" + why;
  }
  // Fail closed: nothing the lock would have held may come from a weaker layer instead.
  values_.clear();
  problem = why +
            "\n\nPlomet does not start until the lock can be applied. The lock file must be a text file of "
            "key=value lines that every user can read (for example after chmod 644); correct it or remove it.";
  return false;
}

int Options::readConfigFile(const std::filesystem::path& path) { return readFile(path, nullptr); }

// The lock must come first, since store() checks the later layers against the keys it leaves in
// locked_. If it fails, no other layer is read.
bool Options::load(const ConfigFiles& files, const Options& commandLine, std::string& lockProblem) {
  if (!files.lock.empty() && !readLock(files.lock, commandLine, lockProblem)) return false;
  if (!files.system.empty()) readFile(files.system, &commandLine);
  if (!files.user.empty()) readFile(files.user, &commandLine);
  // These values passed acceptable() when the command line was parsed, so they are stored without
  // a second check. Both objects need the same table for that to hold, and for the name lookup in
  // the warning.
  for (const auto& [name, value] : commandLine.values_) {
    if (!store(name, value)) logWarning(spec(name)->longName(), " is locked by the grown-ups' lock file; ignored");
  }
  return true;
}

// Stops at the first mistake; values stored before it stay, so the object is of use only after
// true.
bool Options::parseCommandLine(int argc, char** argv, std::string& error) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--" && !optionsEnded) {
      optionsEnded = true;
      continue;
    }
    // The game takes no file or word arguments, before or after "--".
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      error = "unexpected argument " + inQuotes(arg) + " (see --help)";
      return false;
    }
    std::optional<std::string> value;
    // Cuts at the first "=", so a value may hold more of them: "--name=a=b" gives "a=b". Only long
    // options are cut; "-h=1" is looked up whole and is unknown.
    if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    const OptionSpec* s = specOfArgument(arg);
    if (!s) {
      error = "unknown option " + inQuotes(arg) + " (see --help)";
      return false;
    }
    // A child at the keyboard must not be able to change what only a grown-up's file sets.
    if (s->place == OptionPlace::configFile) {
      error = s->longName() + " is set in plomet.conf only";
      return false;
    }
    // The next argument is taken whatever it looks like, even with a leading dash. For a flag it
    // is left alone and must stand as an option itself.
    if (s->takesValue && !value && i + 1 < argc) value = argv[++i];
    std::string why;
    if (!acceptable(*s, value, why)) {
      error = s->longName() + " " + why;
      return false;
    }
    store(s->name, value.value_or(""));
  }
  // Checked after all arguments are in, so the needed flag may come before or after the option
  // that needs it.
  for (const auto& s : specs_) {
    if (!s.needs.empty() && has(s.name) && !flag(s.needs)) {
      error = s.longName() + " needs " + spec(s.needs)->longName();
      return false;
    }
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

// For "1280x720" the x is at 4 and stoi must use exactly those 4 characters, then all 3 of "720".
// "1280x720x2" fails because only 3 of the 5 characters in "720x2" are used. Each side must be
// from 1 to 16384.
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
