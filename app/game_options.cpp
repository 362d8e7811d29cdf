// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_options.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/files/base_folders.h"
#include "engine/platform/platform.h"
#include "engine/time/wall_clock.h"
#include "services/link_settings.h"

namespace {
bool isSize(const std::string& v) { return eng::Options::parseSize(v).has_value(); }
bool isSafeArea(const std::string& v) { return eng::Platform::parseSafeArea(v).has_value(); }
bool isDensity(const std::string& v) {
  float f = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
  return ec == std::errc() && end == v.data() + v.size() && std::isfinite(f) && f > 0;
}
bool isSeed(const std::string& v) {
  unsigned n = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  return ec == std::errc() && end == v.data() + v.size();
}
bool isLocalDateTime(const std::string& v) { return eng::parseLocalDateTime(v).has_value(); }
bool isWebAddress(const std::string& v) { return v.rfind("http://", 0) == 0 || v.rfind("https://", 0) == 0; }
// Where things are kept must not depend on the folder the game happens to be started from.
bool isPathSetting(const std::string& v) { return eng::pathFromSetting(v).has_value(); }
constexpr const char* kPathExpected = "give an absolute path, or one that starts with ~/";
}  // namespace

std::vector<eng::OptionSpec> gameOptionSpecs() {
  std::vector<eng::OptionSpec> specs = {
      {"help", false, "print this help and exit"},
      {"version", false, "print the version and exit"},
      {"verbose", false, "print info lines too (warnings and errors are always printed)"},
      {"fullscreen", false, "full screen (F11 or Alt+Enter switches while playing)"},
      {"windowed", false, "in a window (the default)"},
      {"window", true, "window size WxH in pixels (default: the size it had last time)", {}, isSize},
      {"lang", true, "language (default: the system language)", {"ja", "en"}},
      {"nosound", false, "no sound at all"},
      {"noquit", false, "the back key on the title does not quit"},
      {"offline", false, "no network call of any kind, whatever address is set"},
      {"ads", true, "none (the default: no banner, no ad) or house (the game's own pictures)", {"none", "house"}},
      {"ads_dir", true, "folder of the house ads' pictures (default: the installed ones)", {}, isPathSetting, kPathExpected},
      {"remote_config_url", true, "http(s) address of the remote settings (default: none)", {}, isWebAddress},
      {"analytics", true, "off (the default) or local: events to a file in the data folder", {"off", "local"}},
      {"access_log_url", true, "http(s) address for the hourly usage hit (default: none)", {}, isWebAddress},
      {"data-dir", true, "folder for preferences and pictures (default: $XDG_DATA_HOME/plomet)", {}, isPathSetting, kPathExpected},
      {"cache-dir", true, "folder for rebuildable caches (default: $XDG_CACHE_HOME/plomet)", {}, isPathSetting, kPathExpected},
      {"assets-dir", true, "folder of the game's assets (default: found next to the program)", {}, isPathSetting, kPathExpected},
      {"font", true, "font file to use instead of the system's", {}, isPathSetting, kPathExpected},
      {"keep_photos", true, "on: the book can copy a photo into the pictures folder (the default)", {"on", "off"}},
      {"pictures_dir", true, "where kept photos go, in a Plomet folder (default: the desktop's pictures folder)", {}, isPathSetting, kPathExpected},
      {"safe-area", true, "screen insets left,right,top,bottom in pixels (default: none)", {}, isSafeArea},
      {"density", true, "pixels per density-independent pixel (default: from the window)", {}, isDensity},
      {"scene", true, "scene to start in"},
      {"catalog", false, "print the object catalog as JSON lines and exit"},
      {"check-content", false, "load every asset headless; non-zero exit on any problem"},
      {"contact-sheet", true, "draw every look into one PNG per category in this folder and exit"},
      {"render-sounds", true, "write every clip as a WAV and a table of their figures into this folder and exit"},
      {"headless", false, "no window, fixed 1/60 s frames (with --script)"},
      {"draw-every-frame", false, "headless: draw every frame, not only those a screenshot needs"},
      {"script", true, "scenario script to play headless"},
      {"seed", true, "seed for every random generator", {}, isSeed},
      {"clock", true,
       std::string("headless: local date and time the run starts at, YYYY-MM-DDTHH:MM:SS (default ") +
           kHeadlessClockStart + ")",
       {},
       isLocalDateTime},
      {"screen", true, "headless screen size WxH (default 750x1334)", {}, isSize},
      {"out", true, "folder for scenario screenshots and dumps"},
      {LinkSettings::kGateKey, true, "the grown-ups' gate before every way out (plomet.conf only; default on)",
       {"on", "off"}},
  };
  for (const auto& key : LinkSettings::addressKeys()) specs.push_back({key.name, true, key.help, {}, isWebAddress});
  return specs;
}
