// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_entry.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "app/asset_folder.h"
#include "app/contact_sheet.h"
#include "app/content_check.h"
#include "app/game_content.h"
#include "app/game_options.h"
#include "base/language.h"
#include "base/scene_names.h"
#include "book/keep_photo.h"
#include "catalog/catalog_entries.h"
#include "catalog/catalog_print.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/files/base_folders.h"
#include "engine/platform/platform.h"
#include "engine/platform/start_failure.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/option_help.h"
#include "engine/runtime/options.h"
#include "engine/runtime/scenario_runner.h"
#include "engine/time/wall_clock.h"
#include "services/link_settings.h"
#include "services/service_settings.h"
#include "services/services_start_up.h"
#include "sound/synth/sound_sheet.h"

namespace {
namespace fs = std::filesystem;

// The scene the game opens on: the title, the hub every way back leads to.
constexpr const char* kFirstScene = SceneNames::kTitle;

// A headless run's own data folder, when none is given: made fresh and removed at exit so that
// test runs leave nothing behind.
class TemporaryDataFolder {
 public:
  fs::path make() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "plomet-XXXXXX").string();
    // mkdtemp makes a folder nobody else owns, under a name nobody could have prepared.
    if (!ec && mkdtemp(pattern.data())) path_ = pattern;
    return path_;
  }
  ~TemporaryDataFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }

 private:
  fs::path path_;
};

}  // namespace

int plometMain(int argc, char** argv) {
  // The languages the game ships are the catalogues it finds: --lang takes one of them.
  Language::useFolder(findInstalledLocaleFolder());
  eng::Options commandLine(gameOptionSpecs());
  std::string error;
  if (!commandLine.parseCommandLine(argc, argv, error)) {
    std::cerr << "plomet: " << error << "\n";
    return 2;
  }
  // Help and version read no config file: they work whatever state the files are in.
  if (commandLine.flag("help")) {
    std::cout << eng::optionHelp(commandLine.specs(), "plomet");
    return 0;
  }
  if (commandLine.flag("version")) {
    std::cout << "plomet " << PLOMET_VERSION << "\n";
    return 0;
  }
  eng::setVerboseLog(commandLine.flag("verbose"));
  bool headless = commandLine.flag("headless") || commandLine.flag("check-content") || commandLine.has("contact-sheet") ||
                  commandLine.has("render-sounds");
  // A game started from the desktop has no terminal anyone reads: its start failures show.
  eng::startFailureNotice().inWindow = !headless && !commandLine.flag("catalog");
  // Test runs keep to a system folder of their own. Only runs without a window may move it, so
  // that the grown-ups' lock holds for every game a child can play.
  const char* testEtc = std::getenv("PLOMET_ETC_DIR");
  eng::Options options(gameOptionSpecs());
  std::string lockProblem;
  if (!options.load(headless && testEtc ? eng::ConfigFiles::standard(testEtc) : eng::ConfigFiles::standard(),
                    commandLine, lockProblem)) {
    eng::reportStartFailure(lockProblem);
    return 1;
  }
  eng::setVerboseLog(options.flag("verbose"));
  LinkSettings::current().apply(options);
  if (headless) {
    // No window and no sound card: the same code paths, drawn offscreen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }

  eng::EngineConfig config;
  config.window.headless = headless;
  config.window.fullscreen = options.flag("fullscreen");
  config.window.renderer = eng::parseRendererChoice(options.get("renderer", "auto")).value_or(eng::RendererChoice::automatic);
  // Every value below was checked against the settings table when it was read.
  if (auto size = eng::Options::parseSize(options.get(headless ? "screen" : "window"))) {
    config.window.width = size->first;
    config.window.height = size->second;
  }
  if (options.has("assets-dir")) {
    config.assets = options.path("assets-dir");
    if (!isAssetFolder(config.assets)) {
      eng::reportStartFailure(eng::concat("The game cannot start: --assets-dir ", config.assets.string(),
                                          " holds no game assets (no scenes folder)."));
      return 1;
    }
  } else if (auto found = findInstalledAssets(PLOMET_SOURCE_ASSETS)) {
    config.assets = *found;
  } else {
    eng::reportStartFailure(
        "The game cannot start: its pictures and sounds are not where the program expects them. "
        "Install the game again, or give their folder with --assets-dir.");
    return 1;
  }
  // The catalog is content like the scenes: a bad row stops the start, naming its file and line.
  useCatalogFile(config.assets / "catalog" / "objects.jsonl");
  if (std::string catalogProblem; !loadCatalog(catalogProblem)) {
    eng::reportStartFailure("The game cannot start: its catalog has a bad row: " + catalogProblem);
    return 1;
  }
  if (options.flag("catalog")) return printCatalog(std::cout);
  config.fontFile = options.path("font");
  config.noSound = options.flag("nosound");
  config.language = options.get("lang");
  config.languages = Language::shipped();
  config.noQuit = options.flag("noquit");
  if (auto area = eng::Platform::parseSafeArea(options.get("safe-area"))) config.safeArea = *area;
  if (options.has("density")) config.density = std::stof(options.get("density"));
  ServiceSettings::current() = ServiceSettings::fromOptions(options);
  config.offline = ServiceSettings::current().offline;
  config.fixedFrameTime = headless;
  config.drawEveryFrame = commandLine.flag("draw-every-frame");
  config.seed = options.has("seed") ? static_cast<unsigned>(std::stoul(options.get("seed")))
                                    : (headless ? 1u : std::random_device{}());
  // A headless run is a replay: its date comes from the command line, never from the machine.
  if (headless) config.fixedClockStart = eng::parseLocalDateTime(options.get("clock", kHeadlessClockStart));
  TemporaryDataFolder temporary;
  if (options.has("data-dir")) config.dataDir = options.path("data-dir");
  else if (headless) config.dataDir = temporary.make();
  else config.dataDir = eng::userDataFolder("plomet");
  // A headless run keeps its caches with its data, so that it depends on nothing outside.
  if (options.has("cache-dir")) config.cacheDir = options.path("cache-dir");
  else if (headless) config.cacheDir = config.dataDir / "cache";
  else config.cacheDir = eng::userCacheFolder("plomet");
  if (options.has("cache-size")) config.cacheMaxBytes = std::stoull(options.get("cache-size")) << 20;
  keepPhotoSettings() = {.enabled = options.get("keep_photos", "on") == "on",
                         .picturesFolder = options.path("pictures_dir"),
                         .behindGate = eng::Platform::kInBrowser};
  // The desktop matches the window to plomet.desktop by its class; sound servers show the name.
  SDL_SetHint(SDL_HINT_APP_NAME, "Plomet");
  setenv("SDL_VIDEO_X11_WMCLASS", "plomet", 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", "plomet", 0);

  eng::Engine engine;
  if (!engine.start(config)) return 1;
  // Kept photos are written like the game's own files; a kill mid-copy leaves its temporary in
  // the family's pictures folder, where nothing else would ever remove it.
  if (const int stale = removeUnfinishedKeptPhotos(keptPhotoFolder(keepPhotoSettings().picturesFolder)); stale > 0)
    eng::logInfo("removed ", stale, " unfinished kept photos left by an earlier run");
  GameContent content(engine);

  if (options.flag("check-content")) return checkContent(engine) ? 0 : 1;
  if (options.has("contact-sheet")) return renderContactSheets(engine, options.get("contact-sheet"));
  if (options.has("render-sounds")) return synth::renderSoundSheet(engine.resources(), options.get("render-sounds"));

  std::string first = options.get("scene", kFirstScene);
  services::startUp(engine);
  if (!engine.loadFirstScene(first)) return 1;
  if (options.has("script")) {
    eng::ScenarioOptions scenario;
    scenario.dataDir = config.dataDir;
    scenario.outDir = options.has("out") ? fs::path(options.get("out")) : config.dataDir / "out";
    eng::ScenarioRunner runner(engine, scenario);
    return runner.runFile(options.get("script"));
  }
  return engine.runLoop();
}
