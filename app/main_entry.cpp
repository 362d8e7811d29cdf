// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_entry.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "app/contact_sheet.h"
#include "app/content_check.h"
#include "app/game_content.h"
#include "catalog/app_define.h"
#include "catalog/catalog_print.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/options.h"
#include "engine/runtime/scenario_runner.h"

namespace {
namespace fs = std::filesystem;

// The scene the game opens on: the title, the hub every way back leads to.
constexpr const char* kFirstScene = AppDefine::Scene_Title;

std::vector<eng::OptionSpec> optionSpecs() {
  return {
      {"help", false, "print this help and exit"},
      {"version", false, "print the version and exit"},
      {"fullscreen", false, "full screen"},
      {"windowed", false, "in a window (the default)"},
      {"window", true, "window size WxH in pixels"},
      {"lang", true, "ja or en (default: the system language)"},
      {"nosound", false, "no sound at all"},
      {"noquit", false, "the back key on the title does not quit"},
      {"offline", false, "no network call of any kind (the default)"},
      {"data-dir", true, "folder for preferences, pictures and caches"},
      {"font", true, "font file to use instead of the system's"},
      {"safe-area", true, "screen insets left,right,top,bottom in pixels (default: none)"},
      {"density", true, "pixels per density-independent pixel (default: from the window)"},
      {"scene", true, "scene to start in"},
      {"catalog", false, "print the object catalog as JSON lines and exit"},
      {"check-content", false, "load every asset headless; non-zero exit on any problem"},
      {"contact-sheet", true, "draw every look into one PNG per category in this folder and exit"},
      {"headless", false, "no window, fixed 1/60 s frames (with --script)"},
      {"script", true, "scenario script to play headless"},
      {"seed", true, "seed for every random generator"},
      {"screen", true, "headless screen size WxH (default 750x1334)"},
      {"out", true, "folder for scenario screenshots and dumps"},
  };
}

fs::path assetsFolder() {
  // Next to the binary (build tree and install), else the source tree.
  if (char* base = SDL_GetBasePath()) {
    fs::path here(base);
    SDL_free(base);
    for (fs::path candidate : {here / "assets", here / "../share/plomet"}) {
      std::error_code ec;
      if (fs::is_directory(candidate / "scenes", ec)) return candidate;
    }
  }
  return PLOMET_SOURCE_ASSETS;
}

fs::path freshTemporaryFolder() {
  std::random_device rd;
  fs::path dir = fs::temp_directory_path() / ("plomet-" + std::to_string(rd()) + std::to_string(rd()));
  std::error_code ec;
  fs::create_directories(dir, ec);
  return dir;
}

fs::path userDataFolder() {
  char* path = SDL_GetPrefPath("", "plomet");
  fs::path out = path ? fs::path(path) : fs::temp_directory_path() / "plomet";
  SDL_free(path);
  return out;
}
}  // namespace

int plometMain(int argc, char** argv) {
  eng::Options options(optionSpecs());
  std::string error;
  if (!options.readConfigFiles(error) || !options.parseCommandLine(argc, argv, error)) {
    std::cerr << "plomet: " << error << "\n";
    return 2;
  }
  if (options.flag("help")) {
    std::cout << options.helpText("plomet");
    return 0;
  }
  if (options.flag("catalog")) return printCatalog(std::cout);
  if (options.flag("version")) {
    std::cout << "plomet " << PLOMET_VERSION << "\n";
    return 0;
  }
  bool headless = options.flag("headless") || options.flag("check-content") || options.has("contact-sheet");
  if (options.has("script") && !options.flag("headless")) {
    std::cerr << "plomet: --script needs --headless\n";
    return 2;
  }
  if (headless) {
    // No window and no sound card: the same code paths, drawn offscreen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }

  eng::EngineConfig config;
  config.window.headless = headless;
  config.window.fullscreen = options.flag("fullscreen");
  std::string sizeKey = headless ? "screen" : "window";
  if (options.has(sizeKey)) {
    auto size = eng::Options::parseSize(options.get(sizeKey));
    if (!size) {
      std::cerr << "plomet: --" << sizeKey << " wants WxH, like 750x1334\n";
      return 2;
    }
    config.window.width = size->first;
    config.window.height = size->second;
  }
  config.assets = assetsFolder();
  config.fontFile = options.get("font");
  config.noSound = options.flag("nosound");
  config.language = options.get("lang");
  config.noQuit = options.flag("noquit");
  if (options.has("safe-area")) {
    auto area = eng::Platform::parseSafeArea(options.get("safe-area"));
    if (!area) {
      std::cerr << "plomet: --safe-area wants left,right,top,bottom in pixels\n";
      return 2;
    }
    config.safeArea = *area;
  }
  if (options.has("density")) {
    try {
      config.density = std::stof(options.get("density"));
    } catch (...) {
      std::cerr << "plomet: --density wants a number\n";
      return 2;
    }
  }
  config.offline = true;  // nothing in the game goes online yet
  config.fixedFrameTime = headless;
  try {
    config.seed = options.has("seed") ? static_cast<unsigned>(std::stoul(options.get("seed")))
                                      : (headless ? 1u : std::random_device{}());
  } catch (...) {
    std::cerr << "plomet: --seed wants a whole number\n";
    return 2;
  }
  if (options.has("data-dir")) config.dataDir = options.get("data-dir");
  else if (headless) config.dataDir = freshTemporaryFolder();
  else if (SDL_Init(0) == 0) config.dataDir = userDataFolder();

  eng::Engine engine;
  if (!engine.start(config)) return 1;
  GameContent content(engine);

  if (options.flag("check-content")) return checkContent(engine) ? 0 : 1;
  if (options.has("contact-sheet")) return renderContactSheets(engine, options.get("contact-sheet"));

  std::string first = options.get("scene", kFirstScene);
  if (!engine.loadFirstScene(first)) return 1;
  if (options.has("script")) {
    eng::ScenarioOptions so;
    so.dataDir = config.dataDir;
    so.outDir = options.has("out") ? fs::path(options.get("out")) : config.dataDir / "out";
    eng::ScenarioRunner runner(engine, so);
    return runner.runFile(options.get("script"));
  }
  return engine.runLoop();
}
