// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/runtime/engine.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/runtime/background_worker.h"
#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/files/atomic_file.h"
#include "engine/files/base_folders.h"
#include "engine/files/folder_lock.h"
#include "engine/physics/physics_step.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/start_failure.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/font_library.h"
#include "engine/render/sprite.h"
#include "engine/runtime/options.h"
#include "engine/runtime/resources.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_walk.h"
#include "engine/ui/screen_overlay.h"
#include "engine/web/web_client.h"

namespace eng {
namespace {
constexpr double kFrameSeconds = 1.0 / GameTime::kTargetFrameRate;
constexpr const char* kPreferenceFile = "prefs.json";
// The sprites' textures hold at most this many screens of pixels; the least recently drawn go.
constexpr std::size_t kTextureBudgetScreens = 8;
constexpr const char* kSpriteCacheFolder = "sprites";
// The window's size in the preference store, "WxH", so the next run opens as it was left.
constexpr const char* kWindowSizeKey = "engine.windowSize";
constexpr const char* kWindowIcon = "icon/plomet.svg";
constexpr std::size_t kMaxIconBytes = 1u << 20;
// The mouse is one finger with an id no real touch gets.
constexpr long long kMouseFingerKey = -1;

// What a grown-up is told when the data folder cannot be used.
std::string dataFolderProblem(const std::filesystem::path& folder, const std::string& error) {
  if (folder.empty()) {
    return "The game cannot start: it has no data folder, because no home folder is known. "
           "Give one with --data-dir.";
  }
  return concat("The game cannot start: its data folder ", logPath(folder), " ", error,
                ". Everything the game saves is kept there: free some space or make the folder "
                "writable, or give another one with --data-dir.");
}

// The keys the game reads, from SDL's; a phone's back and home keys are Escape's and Home's.
std::optional<InputKey> gameKey(SDL_Keycode key) {
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<InputKey>(static_cast<int>(InputKey::digit0) + (key - SDLK_0));
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
    return static_cast<InputKey>(static_cast<int>(InputKey::digit1) + (key - SDLK_KP_1));
  }
  switch (key) {
    case SDLK_KP_0: return InputKey::digit0;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return InputKey::back;
    case SDLK_HOME:
    case SDLK_AC_HOME: return InputKey::home;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return InputKey::enter;
    case SDLK_SPACE: return InputKey::space;
    case SDLK_BACKSPACE: return InputKey::backspace;
    case SDLK_LEFT: return InputKey::left;
    case SDLK_RIGHT: return InputKey::right;
    case SDLK_UP: return InputKey::up;
    case SDLK_DOWN: return InputKey::down;
    default: return std::nullopt;
  }
}

Color backgroundOf(const SceneManager& scenes) {
  const Camera* camera = scenes.findComponent<Camera>();
  return camera ? camera->background : Camera{}.background;
}
}  // namespace

Engine::Engine() = default;

Engine::~Engine() {
  // A save still running is finished and its result told before anything goes.
  if (worker_) worker_->deliverCompleted(true);
  runtime_.scenes.clearAll();
  runtime_.routines.clear();
  rememberWindowSize();
  if (preferences_ && preferences_->hasUnsavedChanges()) preferences_->save();
  web_.reset();
  worker_.reset();
  audio_.reset();
  if (currentCacheFolder() == cache_.get()) setCurrentCacheFolder(nullptr);
  if (resources_) resources_->releaseTextures();
  if (fonts_) fonts_->releaseTextures();
  fonts_.reset();
  renderer_.reset();
  if (sdlStarted_) {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
  }
}

bool Engine::start(const EngineConfig& config) {
  config_ = config;
  // Before anything that may read the date (a damaged preference file is set aside under it).
  runtime_.fixedClockStart = config.fixedClockStart;
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // A click on a window that is not in front is a tap too, not only a change of focus: a
  // child's first tap after a grown-up used another window must not be lost.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    logError("cannot start SDL: ", SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  if (TTF_Init() != 0) {
    logError("cannot start the font renderer: ", TTF_GetError());
    return false;
  }
  if (!openDataFolder()) return false;
  if (!config.cacheDir.empty()) {
    cache_ = std::make_unique<CacheFolder>(config.cacheDir, config.cacheMaxBytes);
    setCurrentCacheFolder(cache_.get());
  }
  preferences_ = std::make_unique<PreferenceStore>(config.dataDir / kPreferenceFile);
  WindowOptions window = config.window;
  restoreWindowSize(window);
  renderer_ = Renderer::create(window);
  if (!renderer_) return false;
  if (SDL_Window* w = renderer_->window()) {
    const std::optional<std::string> svg = readWholeFile(config.assets / kWindowIcon, kMaxIconBytes);
    SDL_Surface* icon = svg ? IMG_Load_RW(SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size())), 1) : nullptr;
    if (icon) {
      SDL_SetWindowIcon(w, icon);
      SDL_FreeSurface(icon);
    }
  }

  std::filesystem::path spriteCache = config.cacheDir.empty() ? std::filesystem::path() : config.cacheDir / kSpriteCacheFolder;
  resources_ = std::make_unique<Resources>(config.assets, spriteCache);
  if (!config.fixedFrameTime || !config.rastersInStep) resources_->makeRastersInBackground();
  fonts_ = std::make_unique<FontLibrary>(config.fontFile);
  audio_ = std::make_unique<AudioSystem>(config.noSound, config.fixedFrameTime);
  audio_->setFrameSource([this] { return runtime_.time.frameCount; });
  audio_->holdLoadsUntilFirstFrame();  // the first picture does not wait for the music
  audio_->makeClipsInBackground(config.fixedFrameTime && config.clipsInStep);  // nor do the frames after it
  resources_->setClipNamed([this](const std::shared_ptr<const AudioClip>& clip) {
    if (audio_) audio_->want(clip);
  });
  physics_ = std::make_unique<PhysicsWorld>();
  web_ = std::make_unique<WebClient>(config.offline);
  worker_ = std::make_unique<BackgroundWorker>();
  if (!renderer_->headless()) {
    // A loop at rest sleeps in SDL's event wait; a finished job wakes it with an event.
    wakeEvent_ = SDL_RegisterEvents(1);
    if (wakeEvent_ != static_cast<std::uint32_t>(-1)) {
      auto wake = [type = wakeEvent_] {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
      };
      worker_->setOnFinished(wake);
      web_->setOnFinished(wake);
    }
  }

  platform_.language = Platform::detectLanguage(config.language, config.languages, config.languages.front());
  platform_.density = config.density > 0 ? config.density : Platform::densityForScreenHeight(renderer_->height());
  platform_.noQuit = config.noQuit;
  platform_.safeArea = config.safeArea;
  runtime_.platform = &platform_;
  runtime_.random.seed(config.seed);
  runtime_.resources = resources_.get();
  runtime_.renderer = renderer_.get();
  runtime_.fonts = fonts_.get();
  runtime_.preferences = preferences_.get();
  runtime_.audio = audio_.get();
  runtime_.physics = physics_.get();
  runtime_.web = web_.get();
  runtime_.worker = worker_.get();
  runtime_.scenes.setBuilder([this](const std::string& name) -> std::unique_ptr<Scene> {
    SceneLoader loader(*resources_);
    std::string error;
    auto scene = loader.buildScene(name, error);
    if (!scene) logError(error);
    return scene;
  });
  return fonts_->ok();
}

bool Engine::openDataFolder() {
  const std::filesystem::path& folder = config_.dataDir;
  // Only a folder of the game's own has its rights changed: a folder given by mistake (the home
  // folder) keeps what its owner chose.
  std::error_code ec;
  const bool ours = !std::filesystem::exists(folder, ec) || std::filesystem::is_empty(folder, ec) ||
                    std::filesystem::exists(folder / kPreferenceFile, ec) ||
                    std::filesystem::exists(folder / FolderLock::kFileName, ec);
  // Nothing the child makes may be lost without a word: a data folder that cannot be written
  // stops the game before it starts, and says so where a grown-up sees it.
  std::string folderError;
  if (!prepareWritableFolder(folder, folderError)) {
    reportStartFailure(dataFolderProblem(folder, folderError));
    return false;
  }
  switch (dataFolderLock_.take(folder)) {
    case FolderLock::Outcome::taken: break;
    case FolderLock::Outcome::heldElsewhere:
      reportStartFailure(concat("The game is already open with the data folder ", logPath(folder),
                                ". Only one game at a time can use it: close the other one first, "
                                "or give this one another folder with --data-dir."));
      return false;
    case FolderLock::Outcome::failed:
      // Refusing a child's game for want of a lock the folder cannot hold would be worse.
      logWarning("cannot lock the data folder ", logPath(folder), " (", dataFolderLock_.why(),
                 "): a second game could open it too");
      break;
  }
  if (ours) {
    if (const int mended = keepToOwner(folder); mended > 0)
      logInfo("took other users' rights away from ", mended, " entries of the data folder");
  }
  // Log lines name files by their folder's role, never by the player's home folder.
  clearLogFolders();
  setLogDataFolder(folder);
  setLogFolder("cache", config_.cacheDir);
  setLogFolder("assets", config_.assets);
  // Saves killed mid-write (a crash, a flat battery) leave their temporaries; nothing else
  // would ever remove them.
  if (const int stale = removeStaleTemporaries(folder); stale > 0)
    logInfo("removed ", stale, " unfinished saves left by an earlier run");
  // The caches are written the same way; their rasters and sounds sit one folder further down.
  if (!config_.cacheDir.empty()) removeStaleTemporaries(config_.cacheDir);
  return true;
}

bool Engine::loadFirstScene(const std::string& name) {
  newSceneToDraw_ = true;
  return runtime_.scenes.loadNow(name);
}

void Engine::pumpEvents() {
  SDL_Event e;
  auto fingerId = [this](long long key) {
    auto it = fingerIds_.find(key);
    if (it != fingerIds_.end()) return it->second;
    int id = 0;
    for (bool used = true; used; ++id) {
      used = false;
      for (auto& [k, v] : fingerIds_) used |= v == id;
      if (!used) break;
    }
    fingerIds_[key] = id;
    return id;
  };
  float h = static_cast<float>(renderer_->height());
  float w = static_cast<float>(renderer_->width());
  // Window coordinates may differ from drawable pixels on high-density screens.
  int winW = renderer_->width(), winH = renderer_->height();
  if (renderer_->window()) SDL_GetWindowSize(renderer_->window(), &winW, &winH);
  float sx = winW > 0 ? w / winW : 1, sy = winH > 0 ? h / winH : 1;
  auto mouse = [&](int x, int y) { return Vec2{x * sx, h - y * sy}; };
  const double now = clockSeconds();
  // What a child does needs a frame at once; what the window does needs one too, but does not
  // hold off a scene's slower idle rate.
  auto wake = [&](bool input) { runtime_.pacer.wake(now, input); };
  Input& input = runtime_.input;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: requestQuit(); break;
      case SDL_APP_WILLENTERBACKGROUND:
        goToBackground(true);
        setVisible(false);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        setVisible(true);
        goToBackground(false);
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          // Out of sight is as good as in the background, and nothing is drawn for it.
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            goToBackground(true);
            setVisible(false);
            break;
          // A desktop window that loses the focus is in the background, but still seen.
          case SDL_WINDOWEVENT_FOCUS_LOST: goToBackground(true); break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED:
            setVisible(true);
            goToBackground(false);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: goToBackground(false); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            renderer_->refreshSize();
            rememberWindowSize();
            redrawNeeded_ = true;
            wake(false);
            break;
          case SDL_WINDOWEVENT_EXPOSED:  // what was covered must be shown again
            redrawNeeded_ = true;
            wake(false);
            break;
          default: break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        input.queuePointer(mouse(e.button.x, e.button.y));
        if (e.button.button == SDL_BUTTON_LEFT) {
          input.queueDown(fingerId(kMouseFingerKey), mouse(e.button.x, e.button.y));
          wake(true);
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        input.queuePointer(mouse(e.motion.x, e.motion.y));
        // The pointer alone moves nothing on screen: only a held button is worth a frame.
        if (fingerIds_.count(kMouseFingerKey)) {
          input.queueMove(fingerIds_[kMouseFingerKey], mouse(e.motion.x, e.motion.y));
          wake(true);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        input.queuePointer(mouse(e.button.x, e.button.y));
        if (e.button.button == SDL_BUTTON_LEFT && fingerIds_.count(kMouseFingerKey)) {
          input.queueUp(fingerIds_[kMouseFingerKey], mouse(e.button.x, e.button.y));
          fingerIds_.erase(kMouseFingerKey);
          wake(true);
        }
        break;
      case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        input.queuePointer(mouse(e.wheel.mouseX, e.wheel.mouseY));
        input.queueWheel(e.wheel.preciseY);
        wake(true);
        break;
      case SDL_FINGERDOWN:
        input.queueDown(fingerId(e.tfinger.fingerId), {e.tfinger.x * w, h - e.tfinger.y * h});
        wake(true);
        break;
      case SDL_FINGERMOTION:
        if (fingerIds_.count(e.tfinger.fingerId)) {
          input.queueMove(fingerIds_[e.tfinger.fingerId], {e.tfinger.x * w, h - e.tfinger.y * h});
          wake(true);
        }
        break;
      case SDL_FINGERUP:
        if (fingerIds_.count(e.tfinger.fingerId)) {
          input.queueUp(fingerIds_[e.tfinger.fingerId], {e.tfinger.x * w, h - e.tfinger.y * h});
          fingerIds_.erase(e.tfinger.fingerId);
          wake(true);
        }
        break;
      case SDL_KEYDOWN: {
        if (e.key.repeat) break;
        const SDL_Keycode key = e.key.keysym.sym;
        if (key == SDLK_F11 || (key == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
          toggleFullscreen();
          break;
        }
        if (const std::optional<InputKey> k = gameKey(key)) {
          input.queueKey(*k);
          wake(true);
        }
        break;
      }
      default:
        if (wakeEvent_ != 0 && e.type == wakeEvent_) wake(false);
        break;
    }
  }
}

void Engine::toggleFullscreen() {
  SDL_Window* w = renderer_->window();
  if (!w) return;
  bool full = SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    logWarning("cannot switch full screen: ", SDL_GetError());
  }
  renderer_->refreshSize();
  redrawNeeded_ = true;
  runtime_.pacer.wake(clockSeconds(), true);
}

void Engine::restoreWindowSize(WindowOptions& window) const {
  if (window.headless || window.fullscreen || (window.width > 0 && window.height > 0)) return;
  auto size = Options::parseSize(preferences_->getString(kWindowSizeKey, ""));
  SDL_Rect usable;
  // A size that no longer fits (another screen) is forgotten: the window fits the screen again.
  if (!size || SDL_GetDisplayUsableBounds(0, &usable) != 0 || size->first > usable.w || size->second > usable.h) return;
  window.width = size->first;
  window.height = size->second;
}

void Engine::rememberWindowSize() {
  if (!renderer_ || !preferences_) return;
  SDL_Window* w = renderer_->window();
  if (!w || (SDL_GetWindowFlags(w) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))) return;
  int width = 0, height = 0;
  SDL_GetWindowSize(w, &width, &height);
  std::string size = std::to_string(width) + "x" + std::to_string(height);
  if (width > 0 && height > 0 && preferences_->getString(kWindowSizeKey, "") != size) {
    preferences_->setString(kWindowSizeKey, size);
  }
}

void Engine::goToBackground(bool background) {
  if (background == inBackground_) return;
  inBackground_ = background;
  if (background) {
    runtime_.input.queueCancelAll();
    if (preferences_->hasUnsavedChanges()) preferences_->save();
  }
  if (onPause) onPause(background);
}

void Engine::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (audio_) audio_->holdOutput(!visible);
  if (visible) {
    redrawNeeded_ = true;
    runtime_.pacer.resumeAt(clockSeconds());
  }
}

double Engine::clockSeconds() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void Engine::draw() { drawScene(currentMapping(runtime_.scenes, renderer_->width(), renderer_->height()), nullptr); }

void Engine::drawScene(const ScreenMapping& mapping, const std::vector<Renderer::RasterRequest>* noted) {
  std::vector<Renderer::RasterRequest> requested;
  if (std::exchange(newSceneToDraw_, false)) {
    // A new scene's art is rasterised several sprites at once before its first picture.
    if (noted) {
      requested = *noted;
    } else {
      renderer_->beginCollecting();
      walkForDrawing(mapping);
      requested = renderer_->endCollecting();
    }
    Sprite::makeRastersSideBySide(requested);
  }
  renderer_->beginFrame(backgroundOf(runtime_.scenes));
  // What an opaque window or card hides is not drawn under it.
  renderer_->setCovers(findCovers(mapping));
  walkForDrawing(mapping);
  renderer_->flush();
  for (const Renderer::RasterRequest& r : requested) r.sprite->dropUnusedRasters();
  const std::size_t screenBytes = static_cast<std::size_t>(renderer_->width()) * renderer_->height() * 4;
  resources_->trimTextures(renderer_->drawCount(), kTextureBudgetScreens * screenBytes);
}

std::uint64_t Engine::signFrame(const ScreenMapping& mapping, std::vector<Renderer::RasterRequest>& requested) {
  renderer_->beginSigning(backgroundOf(runtime_.scenes));
  walkForDrawing(mapping);
  requested = renderer_->endCollecting();
  return renderer_->endSigning();
}

std::vector<Renderer::Cover> Engine::findCovers(const ScreenMapping& mapping) const {
  std::vector<Renderer::Cover> covers;
  int order = 0, masks = 0;
  GraphicVisitor v;
  v.graphic = [&](Graphic* g, const Mat4& m, bool) {
    ++order;
    // Under a mask a cover may be cut: only what is drawn in the open is sure to hide.
    if (masks > 0) return;
    if (std::optional<SDL_FRect> rect = g->coverRect(m)) covers.push_back({*rect, order});
  };
  v.pushMask = [&](const std::vector<Vec2>&) { ++masks; };
  v.popMask = [&] { --masks; };
  walkGraphics(runtime_.scenes, mapping, v);
  return covers;
}

void Engine::walkForDrawing(const ScreenMapping& mapping) {
  DrawContext ctx{*renderer_, fonts_.get()};
  int order = 0;
  // Overlays are noted on the way and paint over the finished scene, in draw order.
  std::vector<ScreenOverlay*> overlays;
  GraphicVisitor v;
  v.node = [&](Node* n, const Mat4&) {
    for (auto& c : n->components()) {
      if (auto* o = dynamic_cast<ScreenOverlay*>(c.get()); o && c->isActiveAndEnabled()) overlays.push_back(o);
    }
  };
  v.graphic = [&](Graphic* g, const Mat4& m, bool) {
    renderer_->setDrawOrder(++order);
    g->draw(ctx, m);
  };
  v.pushMask = [&](const std::vector<Vec2>& poly) { renderer_->pushMask(poly); };
  v.popMask = [&] { renderer_->popMask(); };
  walkGraphics(runtime_.scenes, mapping, v);
  renderer_->setDrawOrder(std::numeric_limits<int>::max());  // overlays paint over every cover
  for (ScreenOverlay* o : overlays) o->drawOverlay(*renderer_);
}

Picture Engine::drawAndReadBack() {
  draw();
  return renderer_->readPixels({0, 0, renderer_->width(), renderer_->height()});
}

void Engine::runFrame(double seconds) {
  if (!renderer_->headless()) pumpEvents();
  frame(seconds, 0);
}

Engine::FrameResult Engine::frame(double frameSeconds, double restedSeconds) {
  // Sounds held for the first picture start once it is shown, before the next frame's update.
  if (audio_ && runtime_.time.frameCount > 0) audio_->betweenFrames();
  runtime_.time.rest(restedSeconds);
  runtime_.time.advance(config_.fixedFrameTime ? kFrameSeconds : frameSeconds);
  runtime_.routines.beginFrame(runtime_.time.time, runtime_.time.realTime);
  if (audio_) audio_->advanceTime(restedSeconds + runtime_.time.unscaledDeltaTime);
  runtime_.input.beginFrame();
  ScreenMapping mapping = currentMapping(runtime_.scenes, renderer_->width(), renderer_->height());
  // Canvases are fitted before anything reads a rect this frame.
  walkGraphics(runtime_.scenes, mapping, {});
  runtime_.events.process(runtime_.input, runtime_.scenes, mapping);
  stepPhysics(runtime_, runtime_.time.deltaTime);
  runtime_.scenes.runUpdate();
  runtime_.routines.runFramePass(runtime_.time.time, runtime_.time.realTime);
  runtime_.scenes.runLateUpdate();

  // A window shows a new picture only when it differs from the one on screen; headless runs
  // draw only what is read back, unless asked to draw as a window does or every frame.
  const bool windowed = !renderer_->headless();
  const bool signs = windowed || config_.drawChangedFrames;
  mapping = currentMapping(runtime_.scenes, renderer_->width(), renderer_->height());
  std::vector<Renderer::RasterRequest> noted;
  bool changed = false, settling = false;
  if (signs) {
    const std::uint64_t signature = signFrame(mapping, noted);
    changed = redrawNeeded_ || signature != shownSignature_;
    // Art that lacks its raster for the size it is drawn at gets one only after a few draws at
    // that size: those draws are made although the picture looks the same.
    settling = !noted.empty() || renderer_->settling();
    shownSignature_ = signature;
  }
  const bool drawNow = changed || settling || config_.drawEveryFrame || runtime_.routines.hasEndOfFrameWaiters();
  if (drawNow) {
    drawScene(mapping, signs ? &noted : nullptr);
    redrawNeeded_ = false;
  }
  runtime_.routines.runEndOfFramePass(runtime_.time.time, runtime_.time.realTime);
  if (windowed && drawNow) renderer_->present();
  // How long a start takes to its first picture is read from this line (bench/startup_bench).
  if (drawNow && runtime_.time.frameCount == 1) logInfo("the first frame is shown");
  bool loading = runtime_.scenes.loadPending();
  // The clips the new scene names while it is built are its own; the last scene's others go.
  if (loading && audio_) audio_->beginScene();
  if (loading) runtime_.pacer.capIdleRate(0);  // the next scene asks for its own
  runtime_.scenes.endOfFrame();
  if (loading) {
    runtime_.events.reset();
    newSceneToDraw_ = true;
    if (audio_) audio_->releaseUnwanted();
  }
  bool delivered = web_ && web_->deliverCompleted();
  // Headless, a job's result comes in the frame after it was given, every run alike.
  if (worker_) delivered = worker_->deliverCompleted(renderer_->headless()) || delivered;

  FrameResult result;
  result.presented = windowed && drawNow;
  const Input& input = runtime_.input;
  result.active = changed || settling || loading || delivered || input.touchCount() > 0 || input.anyQueued() ||
                  runtime_.routines.hasFrameWaiters() || (audio_ && audio_->hasPendingWork());
  return result;
}

double Engine::step() {
  if (renderer_->headless()) {
    // Without a window every frame comes at the target rate and no events are read, but SDL
    // still turns SIGTERM and SIGINT into a quit.
    if (SDL_QuitRequested()) {
      requestQuit();
      return 0;
    }
    const double now = clockSeconds();
    runFrame(headlessStepAt_ ? now - *headlessStepAt_ : 0.0);
    headlessStepAt_ = now;
    return std::max(0.0, now + kFrameSeconds - clockSeconds());
  }
  pumpEvents();
  if (quitRequested()) return 0;
  if (!visible_) return std::numeric_limits<double>::infinity();
  FramePacer& pacer = runtime_.pacer;
  const double now = clockSeconds();
  if (const double due = pacer.nextFrameAt(timerAt_); now < due) return due - now;
  const FramePacer::FrameTime t = pacer.beginFrame(now);
  const FrameResult done = frame(t.frameSeconds, t.restedSeconds);
  const bool touching = runtime_.input.touchCount() > 0;
  pacer.frameEnded(done.active, touching);
  if (done.presented) countPresent(now, touching);
  // The game clocks now read the moment the frame began.
  const GameTime& time = runtime_.time;
  timerAt_ = now + runtime_.routines.secondsToNextTimer(time.time, time.realTime, time.timeScale);
  return std::max(0.0, pacer.nextFrameAt(timerAt_) - clockSeconds());
}

void Engine::countPresent(double at, bool touching) {
  PresentStats& s = presentStats_;
  if (s.presented == 0) s.firstAt = at;
  if (s.presented > 0 && touching && s.lastTouching) {
    const double gap = at - s.lastAt;
    s.longestTouchGap = std::max(s.longestTouchGap, gap);
    if (gap > 1.5 * kFrameSeconds) ++s.lateTouchFrames;
  }
  ++s.presented;
  s.lastAt = at;
  s.lastTouching = touching;
}

#ifndef __EMSCRIPTEN__
int Engine::runLoop() {
  while (!quitRequested()) {
    const double wait = step();
    if (quitRequested() || !(wait > 0)) continue;
    // Sleeps in the window system until an event comes (a finished job sends one too); a
    // headless run reads no events, so none would end its wait.
    if (renderer_->headless()) {
      SDL_Delay(static_cast<Uint32>(std::ceil(wait * 1000)));
    } else if (std::isinf(wait)) {
      SDL_WaitEvent(nullptr);
    } else {
      const double ms = std::clamp(std::floor(wait * 1000), 1.0, 1e6);
      SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
    }
  }
  // How smoothly a finger was followed is read from this line (bench/idle_bench).
  const PresentStats& s = presentStats_;
  logInfo("presented ", s.presented, " frames in ", s.lastAt - s.firstAt, " s; with a finger down the longest wait between two was ",
          std::lround(s.longestTouchGap * 1000), " ms, and ", s.lateTouchFrames, " came later than a frame and a half");
  return exitCode_;
}
#endif

}  // namespace eng
