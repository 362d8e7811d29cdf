// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_options.h"

#include <charconv>
#include <cmath>
#include <string>

#include "base/language.h"
#include "engine/files/base_folders.h"
#include "engine/files/cache_folder.h"
#include "engine/platform/platform.h"
#include "engine/time/wall_clock.h"
#include "services/link_settings.h"

namespace {
// A million megabytes is no cache size: more likely a size meant in bytes.
constexpr unsigned kMaxCacheMegabytes = 1'000'000;
// The checks in this namespace fill the table's valid column. They keep no parsed value:
// plometMain parses the text again, here with the same Options::parseSize, and skips a size it
// cannot read without a message, so the check must not accept more than that parser does.
bool isSize(const std::string& v) { return eng::Options::parseSize(v).has_value(); }
bool isSafeArea(const std::string& v) { return eng::Platform::parseSafeArea(v).has_value(); }
// Accepts only a finite number above zero that fills the whole text, because plometMain hands the
// text straight to std::stof, which throws on text that is no number and ignores a stray tail.
bool isDensity(const std::string& v) {
  float f = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
  // Comparing end with the end of the text refuses a tail: for "1.5x" from_chars reads 1.5 and
  // stops at the x. It also reads "inf" and "nan" without an error, so isfinite has to turn those
  // away; empty text already fails through ec.
  return ec == std::errc() && end == v.data() + v.size() && std::isfinite(f) && f > 0;
}
// Zero is a valid seed. Reading into an unsigned refuses a minus sign, and a number too big for
// the type sets ec, so the cast of std::stoul's result in plometMain cannot cut an accepted seed
// short.
bool isSeed(const std::string& v) {
  unsigned n = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  return ec == std::errc() && end == v.data() + v.size();
}
bool isLocalDateTime(const std::string& v) { return eng::parseLocalDateTime(v).has_value(); }
bool isWebAddress(const std::string& v) { return v.rfind("http://", 0) == 0 || v.rfind("https://", 0) == 0; }
bool isCacheSize(const std::string& v) {
  unsigned megabytes = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), megabytes);
  // plometMain shifts the number left by 20 bits to get bytes, so 256 becomes 268435456, and even
  // the top value stays below 2^40 and fits 64 bits. The same 268435456 typed here as bytes is
  // above the limit and refused.
  return ec == std::errc() && end == v.data() + v.size() && megabytes > 0 && megabytes <= kMaxCacheMegabytes;
}
// Where things are kept must not depend on the folder the game happens to be started from.
bool isPathSetting(const std::string& v) { return eng::pathFromSetting(v).has_value(); }
constexpr const char* kPathExpected = "give an absolute path, or one that starts with ~/";
}  // namespace

// plometMain builds two Options from this table, one for the command line and one that also loads
// the config files, so both know the same rows. The lang row takes its choices from
// Language::shipped() at the moment of the call: Language::useFolder has to run first, as it does
// there.
std::vector<eng::OptionSpec> gameOptionSpecs() {
  using eng::kFileValue;
  using eng::kFolderValue;
  using Place = eng::OptionPlace;
  // Rows without field names are filled by position: name, whether it takes a value, help,
  // choices, check, expected text, value name. An empty {} or nullptr holds a column so that the
  // next one lands right. Rows that name their fields must keep the order of declaration.
  std::vector<eng::OptionSpec> specs = {
      {.name = "help", .help = "print this help and exit", .shortName = 'h', .place = Place::commandLine},
      {.name = "version", .help = "print the version and exit", .shortName = 'V', .place = Place::commandLine},
      {"verbose", false, "print info lines too (warnings and errors are always printed)"},
      {"fullscreen", false, "full screen (F11 or Alt+Enter switches while playing)"},
      {"windowed", false, "in a window (the default)"},
      {"window", true, "window size in pixels (default: the size it had last time)", {}, isSize, nullptr, "WxH"},
      {"renderer", true, "auto (the default: the accelerated one, but SDL's own where GL draws in software), gpu or software",
       {"auto", "gpu", "software"}},
      {"lang", true, "language (default: the system language)", Language::shipped()},
      {"nosound", false, "no sound at all"},
      {"noquit", false, "the back key on the title does not quit"},
      {"offline", false, "no network call of any kind, whatever address is set"},
      {"ads", true, "none (the default: no banner, no ad) or house (the game's own pictures)", {"none", "house"}},
      {"ads_dir", true, "folder of the house ads' pictures (default: the installed ones)", {}, isPathSetting,
       kPathExpected, kFolderValue},
      {"remote_config_url", true, "http(s) address of the remote settings (default: none)", {}, isWebAddress, nullptr,
       "URL"},
      {.name = "refresh-remote-config",
       .help = "fetch the remote settings now, even within 12 hours of the last fetch",
       .place = Place::commandLine},
      {"analytics", true, "off (the default) or local: events to a file in the data folder", {"off", "local"}},
      {"access_log_url", true, "http(s) address for the hourly usage hit (default: none)", {}, isWebAddress, nullptr,
       "URL"},
      {"data-dir", true, "folder for preferences and pictures (default: $XDG_DATA_HOME/plomet)", {}, isPathSetting,
       kPathExpected, kFolderValue},
      {"cache-dir", true, "folder for rebuildable caches (default: $XDG_CACHE_HOME/plomet)", {}, isPathSetting,
       kPathExpected, kFolderValue},
      {"cache-size", true,
       "most the caches may hold on disk (default " + std::to_string(eng::kDefaultCacheMegabytes) +
           "); the least used go first",
       {}, isCacheSize, "a whole number of megabytes, at least 1", "MB"},
      {"assets-dir", true, "folder of the game's assets (default: found next to the program)", {}, isPathSetting,
       kPathExpected, kFolderValue},
      {"font", true, "font file to use instead of the system's", {}, isPathSetting, kPathExpected, kFileValue},
      {"keep_photos", true, "on: the book can copy a photo into the pictures folder (the default)", {"on", "off"}},
      {"pictures_dir", true, "where kept photos go, in a Plomet folder (default: the desktop's pictures folder)", {},
       isPathSetting, kPathExpected, kFolderValue},
      {"safe-area", true, "screen insets left,right,top,bottom in pixels (default: none)", {}, isSafeArea, nullptr,
       "L,R,T,B"},
      {"density", true, "pixels per density-independent pixel (default: from the window)", {}, isDensity, nullptr,
       "NUMBER"},
      {"scene", true, "scene to start in (default: the title)", {}, nullptr, nullptr, "NAME"},
      {.name = "catalog", .help = "print the object catalog as JSON lines and exit", .place = Place::commandLine},
      {.name = "check-content",
       .help = "load every asset headless; non-zero exit on any problem",
       .place = Place::commandLine},
      {.name = "contact-sheet",
       .takesValue = true,
       .help = "draw every look into one PNG per category in this folder and exit",
       .valueName = kFolderValue,
       .place = Place::commandLine},
      {.name = "render-sounds",
       .takesValue = true,
       .help = "write every clip as a WAV and a table of their figures into this folder and exit",
       .valueName = kFolderValue,
       .place = Place::commandLine},
      {.name = "headless",
       .help = "no window, fixed 1/60 s frames (with --script)",
       .place = Place::commandLine},
      {"draw-every-frame", false, "headless: draw every frame, not only those a screenshot needs"},
      {.name = "script",
       .takesValue = true,
       .help = "scenario script to play headless",
       .valueName = kFileValue,
       .place = Place::commandLine,
       .needs = "headless"},
      // A child's game is never the same twice and keeps the real date: only a replay is fixed.
      {.name = "seed",
       .takesValue = true,
       .help = "headless: seed for every random generator (default 1)",
       .valid = isSeed,
       .valueName = "NUMBER",
       .needs = "headless"},
      {.name = "clock",
       .takesValue = true,
       .help = std::string("headless: local date and time the run starts at, as YYYY-MM-DDTHH:MM:SS (default ") +
               kHeadlessClockStart + ")",
       .valid = isLocalDateTime,
       .valueName = "TIME",
       .needs = "headless"},
      {"screen", true, "headless screen size (default 750x1334)", {}, isSize, nullptr, "WxH"},
      {"out", true, "folder for scenario screenshots and dumps", {}, nullptr, nullptr, kFolderValue},
      {.name = LinkSettings::kGateKey,
       .takesValue = true,
       .help = "the grown-ups' gate before every way out (default on)",
       .choices = {"on", "off"},
       .place = Place::configFile},
  };
  // LinkSettings owns the list of address keys, so a key added there gets its row here without a
  // change to the table above.
  for (const auto& key : LinkSettings::addressKeys()) {
    specs.push_back({key.name, true, key.help, {}, isWebAddress, nullptr, "URL"});
  }
  return specs;
}
