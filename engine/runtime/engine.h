// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame loop and the services it owns. Each frame: input, pointer events, update,
// routines, late update, drawing, end-of-frame routines (captures), present, then destroyed
// nodes go and a requested scene loads. A window's frame is drawn and presented only when its
// picture differs from the one on screen, and the loop rests while nothing changes (see
// FramePacer); a minimised or hidden window runs no frame at all and holds its sounds.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/cache_folder.h"
#include "engine/files/folder_lock.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/time/wall_clock.h"

namespace eng {

class Resources;
class FontLibrary;
class PreferenceStore;
class AudioSystem;
class PhysicsWorld;
class WebClient;
class BackgroundWorker;
struct ScreenMapping;

struct EngineConfig {
  WindowOptions window;
  std::filesystem::path assets;
  /// Preferences and pictures; must be writable, or start() fails.
  std::filesystem::path dataDir;
  /// Rebuildable caches (sprite rasters, rendered sounds); empty keeps them in memory only.
  std::filesystem::path cacheDir;
  /// The most the caches may hold on disk together (see CacheFolder).
  std::uint64_t cacheMaxBytes = kDefaultCacheMegabytes << 20;
  std::string fontFile;
  bool noSound = false;
  /// The language asked for (a code the game ships), or empty for the system's language.
  std::string language;
  /// The languages the game ships; `fallbackLanguage`, the one its texts are written in, first.
  std::vector<std::string> languages = {"en"};
  /// Physical pixels per density-independent pixel; 0 takes it from the screen.
  float density = 0;
  bool noQuit = false;
  /// Insets of the screen that the system covers (notches, bars); none on a desktop.
  SafeArea safeArea;
  bool offline = true;
  unsigned seed = 0;
  /// Replayable runs: the wall clock starts here and runs with the frame clock; empty reads the
  /// system clock.
  std::optional<WallTime> fixedClockStart;
  /// Every frame lasts exactly 1/60 s (headless runs), instead of the measured time.
  bool fixedFrameTime = false;
  /// Headless runs draw only the frames something reads back; this draws them all, to measure.
  bool drawEveryFrame = false;
  /// Headless runs that draw as a window does: each frame whose picture changed.
  bool drawChangedFrames = false;
  /// With fixedFrameTime, the frames wait for each sound clip made in the background, so every
  /// run has each clip at the same frame; benches turn this off to time what a player sees.
  bool clipsInStep = true;
  /// With fixedFrameTime, a sprite's raster of a settled size is made on the frame that asks
  /// for it, so every run draws alike; benches turn this off to time what a player sees (the
  /// raster made off the frame, the nearest one drawn meanwhile).
  bool rastersInStep = true;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Opens the window (or offscreen surface) and the services. False with a log line on failure.
  bool start(const EngineConfig& config);
  /// Builds the first scene; false (and the reason logged) if it does not load.
  bool loadFirstScene(const std::string& name);

  /// One frame of `seconds` (ignored with a fixed frame time).
  void runFrame(double seconds);
  /// One turn of the game's loop: takes the window's events and runs the frame when one is
  /// due. Returns how many seconds may pass before the next turn is wanted (infinity while
  /// the game rests or is out of sight); events come sooner. A desktop loop sleeps that long;
  /// a browser page calls it once for every picture the screen shows and needs no answer.
  double step();
  /// Takes turns until quit is requested and returns the exit code, sleeping between them until
  /// an event comes or the next turn is due. In a browser the page's own frames drive the
  /// steps instead: this never returns, and everything the caller made stays alive for the
  /// page's whole life.
  int runLoop();
#ifdef __EMSCRIPTEN__
  /// One step from the page's frame; once quit is asked for, the steps end and what is unsaved is saved.
  void stepInBrowser();
#endif
  void requestQuit(int exitCode = 0) { quit_ = true; exitCode_ = exitCode; }
  bool quitRequested() const { return quit_ || runtime_.quitRequested; }

  /// Draws the current state now (without advancing time or presenting).
  void draw();
  /// Draws the current state now and returns the frame.
  Picture drawAndReadBack();

  /// Called with true when the app goes to the background, false when it returns.
  std::function<void(bool)> onPause;

  Runtime& runtime() { return runtime_; }
  Renderer& renderer() { return *renderer_; }
  Resources& resources() { return *resources_; }
  const EngineConfig& config() const { return config_; }

 private:
  /// Makes the data folder ready and holds it for this game alone; false (said to a grown-up)
  /// when it cannot be used.
  bool openDataFolder();
  void pumpEvents();
  struct FrameResult {
    bool active = false;     // its picture changed or something asks for the next frame
    bool presented = false;
  };
  /// The frame itself: its own time and the time rested before it.
  FrameResult frame(double frameSeconds, double restedSeconds);
  /// Seconds on the loop's steady clock.
  double clockSeconds() const;
  /// A minimised or hidden window runs no frames and holds its sounds.
  void setVisible(bool visible);
  /// The signature of what the scene would draw now, with the rasters it lacks.
  std::uint64_t signFrame(const ScreenMapping& mapping, std::vector<Renderer::RasterRequest>& requested);
  /// Draws the scene; `noted` holds the rasters a signing walk of this frame noted, if any.
  void drawScene(const ScreenMapping& mapping, const std::vector<Renderer::RasterRequest>* noted);
  /// Notes a presented frame for the statistics logged at the end of the loop.
  void countPresent(double at, bool touching);
  /// F11 and Alt+Enter: full screen on or off while playing.
  void toggleFullscreen();
  /// The window size of the last run, unless the command line set one.
  void restoreWindowSize(WindowOptions& window) const;
  void rememberWindowSize();
  void goToBackground(bool background);
  /// One pass over the scene's graphics, drawing (or, while the renderer collects, noting).
  /// The opaque rectangles this frame's graphics paint, in drawing order (see Renderer::Cover).
  std::vector<Renderer::Cover> findCovers(const ScreenMapping& mapping) const;
  void walkForDrawing(const ScreenMapping& mapping);

  EngineConfig config_;
  // Held until every member below has gone, so no other game writes the folder before the last
  // save of this one.
  FolderLock dataFolderLock_;
  Runtime runtime_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<PreferenceStore> preferences_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<WebClient> web_;
  std::unique_ptr<BackgroundWorker> worker_;
  std::unique_ptr<CacheFolder> cache_;
  Platform platform_;
  bool sdlStarted_ = false;
  bool quit_ = false;
  int exitCode_ = 0;
  bool inBackground_ = false;
  bool newSceneToDraw_ = false;  // its first draw makes the missing rasters side by side
  bool visible_ = true;
  bool redrawNeeded_ = false;    // the window lost its picture (exposed, resized, shown again)
  std::optional<std::uint64_t> shownSignature_;
  std::uint32_t wakeEvent_ = 0;  // pushed by worker threads whose results wait for a frame
  double timerAt_ = 0;           // when the first routine's timer is due, on the loop's clock
  std::optional<double> headlessStepAt_;  // when the last headless step began
  struct PresentStats {
    int presented = 0;
    double firstAt = 0, lastAt = 0;
    bool lastTouching = false;
    double longestTouchGap = 0;  // between frames presented back to back with a finger down
    int lateTouchFrames = 0;     // of those, the ones that came later than one frame and a half
  } presentStats_;
  std::unordered_map<long long, int> fingerIds_;  // SDL finger → small id
};

}  // namespace eng
