// SPDX-License-Identifier: GPL-3.0-or-later
// Frame times of the busiest screens, every frame drawn: a scripted flight, the camera screen
// during a pinch, and the book over 10,000 pictures, its list flung, then swept end to end, and
// then a picture in the detail window (each opening frame shown apart). Each frame is timed side by side with its
// floor: the same frame drawn the cheapest exact way with bare SDL calls (bench/frame_floor.h:
// every picture from a texture of exactly its drawn size, with the game's own blend modes).
//   game_frame_bench [FLIGHT_SECONDS] [--screen WxH] [--clips-in-step]
// FLIGHT_SECONDS defaults to 60; the pinch takes a third of it and each book phase a sixth. The
// screen defaults to the design's 750x1334 (phones: 1080x2400; a large tablet: 1440x3200). The
// sound cache starts empty, so clips are made while the game runs: in the background as a
// player's run makes them, as are the rasters of sizes that settle, or with --clips-in-step
// each waited for at the frame that asks, as replayable runs do.
// A phase that runs past its time limit stops and reports the frames it has; a single frame
// that never ends makes the bench say which phase hung and quit, its data folder removed.

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/game_content.h"
#include "base/scene_names.h"
#include "bench/book_bench_support.h"
#include "bench/frame_floor.h"
#include "bench/temporary_folder.h"
#include "book/book_scene.h"
#include "engine/render/camera.h"
#include "engine/render/font_library.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/options.h"
#include "engine/runtime/resources.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/scroll_view.h"
#include "game/flight_controller.h"
#include "game/game_scene.h"
#include "tests/engine/headless_config.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFullPictureSide = 520;
constexpr int kBookPictures = 10000;
// How fast the book's list is flung, in design pixels a second.
constexpr float kFlingPerSecond = 6000;
// A phase stops after this long, whatever its frame count; a busy machine may need it.
constexpr double kPhaseLimitMs = 240'000;
// One frame this long means the bench hangs.
constexpr double kStuckFrameMs = 60'000;

using book_bench::nowMs;

// Watches that frames keep coming; when one takes kStuckFrameMs, says which phase hung, removes
// the data folder and ends the program.
class HangWatch {
 public:
  explicit HangWatch(fs::path data) : data_(std::move(data)), thread_([this] { watch(); }) {}
  ~HangWatch() {
    done_ = true;
    thread_.join();
  }
  void phase(const char* name) {
    phase_ = name;
    progress();
  }
  void progress() { lastMs_ = nowMs(); }

 private:
  void watch() {
    while (!done_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (nowMs() - lastMs_ > kStuckFrameMs) {
        std::fprintf(stderr, "game_frame_bench: %s hangs (one frame over %.0f s); giving up\n",
                     phase_.load(), kStuckFrameMs / 1000);
        std::error_code error;
        fs::remove_all(data_, error);
        std::_Exit(2);
      }
    }
  }

  fs::path data_;
  std::atomic<const char*> phase_{"start-up"};
  std::atomic<double> lastMs_{nowMs()};
  std::atomic<bool> done_{false};
  std::thread thread_;
};

HangWatch* hangWatch = nullptr;

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5))];
}

double megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

// What the sprites' and glyphs' textures hold now.
std::size_t textureBytes(eng::Engine& engine) {
  return engine.resources().textureBytes() + (engine.runtime().fonts ? engine.runtime().fonts->textureBytes() : 0);
}

// One line a phase for the summary at the end.
struct Summary {
  std::string phase;
  double p50, p99, floor50, floor99;
};
std::vector<Summary> summaries;

class FrameTimer {
 public:
  explicit FrameTimer(eng::Engine& engine) : engine_(engine), floor_(engine.renderer()) {}

  /// False once the phase has run for kPhaseLimitMs (said once on stderr).
  bool inTime() {
    if (nowMs() - startMs_ <= kPhaseLimitMs) return true;
    if (!overTime_) std::fprintf(stderr, "  (stopped at the time limit after %zu frames)\n", total_.size());
    overTime_ = true;
    return false;
  }

  /// One frame: update, our draw, then the floor of the same frame.
  void frame() {
    hangWatch->progress();
    SDL_Renderer* sdl = engine_.renderer().sdl();
    double start = nowMs();
    engine_.runFrame(0);
    double updated = nowMs();
    floor_.beginFrame();
    engine_.draw();
    SDL_RenderFlush(sdl);
    double drawn = nowMs();
    floor_.prepare();
    const eng::Camera* camera = engine_.runtime().scenes.findComponent<eng::Camera>();
    const SDL_Color clear = eng::toSdlColor(camera ? camera->background : eng::Camera{}.background);
    double floorStart = nowMs();
    floor_.replay(clear);
    double floorEnd = nowMs();
    update_.push_back(updated - start);
    draw_.push_back(drawn - updated);
    total_.push_back(drawn - start);
    floor_ms_.push_back(floorEnd - floorStart);
    drawCount_ += floor_.drawCount();
    const std::size_t held = textureBytes(engine_);
    peakTextureBytes_ = std::max(peakTextureBytes_, held);
    lastTextureBytes_ = held;
  }

  /// The phase's figures; the first frame (a scene's opening, a pinch's first touch) is shown
  /// apart and left out of the percentiles.
  void report(const char* name) const {
    const auto later = [](const std::vector<double>& v) {
      return v.size() > 1 ? std::vector<double>(v.begin() + 1, v.end()) : v;
    };
    const std::vector<double> update = later(update_), draw = later(draw_), total = later(total_),
                              floor = later(floor_ms_);
    const double p50 = percentile(total, 0.5), p99 = percentile(total, 0.99);
    const double f50 = percentile(floor, 0.5), f99 = percentile(floor, 0.99);
    std::printf("%s: %zu frames, %.0f pictures a frame, textures hold %.1f MB (at most %.1f MB)\n", name,
                total_.size(), static_cast<double>(drawCount_) / std::max<std::size_t>(total_.size(), 1),
                megabytes(lastTextureBytes_), megabytes(peakTextureBytes_));
    std::printf("  update p50 %.2f ms  p99 %.2f ms  max %.2f ms\n", percentile(update, 0.5),
                percentile(update, 0.99), percentile(update, 1));
    std::printf("  draw   p50 %.2f ms  p99 %.2f ms  max %.2f ms\n", percentile(draw, 0.5), percentile(draw, 0.99),
                percentile(draw, 1));
    std::printf("  frame  p50 %.2f ms  p99 %.2f ms  (first %.2f ms)\n", p50, p99, total_.empty() ? 0 : total_[0]);
    std::printf("  floor  p50 %.2f ms  p99 %.2f ms\n", f50, f99);
    std::printf("  frame / floor: p50 x%.2f (aim <= 1.3), p99 x%.2f (aim <= 2)\n", p50 / f50, p99 / f99);
    summaries.push_back({name, p50, p99, f50, f99});
  }

 private:
  eng::Engine& engine_;
  bench::FrameFloor floor_;
  std::vector<double> update_, draw_, total_, floor_ms_;
  std::size_t drawCount_ = 0;
  std::size_t peakTextureBytes_ = 0, lastTextureBytes_ = 0;
  double startMs_ = nowMs();
  bool overTime_ = false;
};

eng::Vec2 bodyPoint(FlightController* g, eng::Vec2 relative) {
  return {g->bodyScreenCentre.x + relative.x * g->bodyScreenSize.x * 0.5f,
          g->bodyScreenCentre.y + relative.y * g->bodyScreenSize.y * 0.5f};
}

void flight(eng::Engine& engine, int frames) {
  eng::Runtime& rt = engine.runtime();
  FlightController* g = rt.scenes.findComponent<FlightController>();
  hangWatch->phase("the flight");
  FrameTimer timer(engine);
  // One finger steers round a slow circle, so the rocket sweeps through the groups it meets.
  for (int f = 0; f < frames && timer.inTime(); ++f) {
    float a = static_cast<float>(f) / 480.0f * 6.2831853f;
    eng::Vec2 p = bodyPoint(g, {0.5f * std::cos(a), 0.5f * std::sin(a)});
    if (f == 0) rt.input.queueDown(0, p);
    else rt.input.queueMove(0, p);
    timer.frame();
  }
  rt.input.queueUp(0, bodyPoint(g, {0, 0}));
  engine.runFrame(0);
  timer.report("flight");
}

void pinch(eng::Engine& engine, int frames) {
  eng::Runtime& rt = engine.runtime();
  FlightController* g = rt.scenes.findComponent<FlightController>();
  hangWatch->phase("the camera pinch");
  rt.scenes.findComponent<GameScene>()->PushCamera();
  engine.runFrame(0);
  FrameTimer timer(engine);
  // Two fingers open and close over two seconds, lifted and set down again each time.
  constexpr int kCycle = 120;
  eng::Vec2 c = bodyPoint(g, {0, 0});
  for (int f = 0; f < frames && timer.inTime(); ++f) {
    int phase = f % kCycle;
    float spread = 50 + 300 * (phase < kCycle / 2 ? phase : kCycle - phase) / (kCycle / 2.0f);
    if (phase == 0) {
      rt.input.queueDown(0, c - eng::Vec2{spread, 0});
      rt.input.queueDown(1, c + eng::Vec2{spread, 0});
    } else if (phase == kCycle - 1) {
      rt.input.queueUp(0, c - eng::Vec2{spread, 0});
      rt.input.queueUp(1, c + eng::Vec2{spread, 0});
    } else {
      rt.input.queueMove(0, c - eng::Vec2{spread, 0});
      rt.input.queueMove(1, c + eng::Vec2{spread, 0});
    }
    timer.frame();
  }
  timer.report("camera screen, pinching");
}

void book(eng::Engine& engine, int frames) {
  eng::Runtime& rt = engine.runtime();
  hangWatch->phase("the book's list");
  rt.scenes.load(SceneNames::kBook);
  engine.runFrame(0);  // the switch happens at the end of this frame
  FrameTimer list(engine);
  list.frame();  // the opening frame
  auto* bookScene = rt.scenes.findComponent<BookScene>();
  auto* scroll = bookScene ? bookScene->listViewport->getComponent<eng::ScrollView>() : nullptr;
  if (!scroll) {
    std::fprintf(stderr, "the book did not open\n");
    return;
  }
  // The list runs down at a quick fling's speed, cards coming into view as a child flings it;
  // then it is swept from the top to the bottom, a new screen of cards every frame, which no
  // finger does but shows what binding cards costs; then a picture shows in the detail window.
  constexpr float kFlingPerFrame = kFlingPerSecond / 60;
  for (int f = 0; f < frames && list.inTime(); ++f) {
    scroll->setScroll(std::fmod(kFlingPerFrame * static_cast<float>(f), std::max(1.0f, scroll->maxScroll())));
    list.frame();
  }
  list.report("book of 10,000 pictures, list flung");
  FrameTimer sweep(engine);
  for (int f = 0; f < frames && sweep.inTime(); ++f) {
    scroll->setScroll(scroll->maxScroll() * static_cast<float>(f) / static_cast<float>(frames));
    sweep.frame();
  }
  sweep.report("book, list swept end to end");
  hangWatch->phase("the book's detail window");
  if (!bookScene->pictures.empty()) bookScene->PushItem(std::to_string(bookScene->pictures.front().index));
  FrameTimer detail(engine);
  for (int f = 0; f < frames && detail.inTime(); ++f) detail.frame();
  detail.report("book, a picture in the detail window");
}

// The load average of the machine over the last minute, from /proc/loadavg.
double loadAverage() {
  double load = 0;
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf", &load) != 1) load = 0;
    std::fclose(f);
  }
  return load;
}

const char* rendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unknown";
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  float seconds = 60;
  bool clipsInStep = false;
  std::pair<int, int> screen{750, 1334};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--clips-in-step") {
      clipsInStep = true;
    } else if (arg == "--screen" && i + 1 < argc) {
      const auto size = eng::Options::parseSize(argv[++i]);
      if (!size) {
        std::fprintf(stderr, "game_frame_bench: --screen takes WxH, not %s\n", argv[i]);
        return 2;
      }
      screen = *size;
    } else {
      seconds = std::max(1.0f, static_cast<float>(std::atof(arg.c_str())));
    }
  }
  const int frames = static_cast<int>(seconds * 60);
  const bench::TemporaryFolder scratch("plomet-game-frame-bench");
  if (scratch.path().empty()) return 1;
  const fs::path data = scratch.path() / "data";
  HangWatch watch(scratch.path());
  hangWatch = &watch;
  eng::Engine engine;
  eng::EngineConfig config = eng::test::headlessConfig(PLOMET_SOURCE_ASSETS, data);
  config.window.width = screen.first;
  config.window.height = screen.second;
  config.cacheDir = scratch.path() / "cache";
  config.clipsInStep = clipsInStep;
  config.rastersInStep = clipsInStep;
  if (!engine.start(config)) return 1;
  GameContent content(engine);
  if (!engine.loadFirstScene(SceneNames::kGame)) return 1;
  // The first frames start the music held for the first picture; their updates are shown apart.
  double openingUpdates[3];
  for (double& ms : openingUpdates) {
    double start = nowMs();
    engine.runFrame(0);
    ms = nowMs() - start;
  }
  engine.draw();  // the art is rasterised before anything is timed
  std::printf("screen %dx%d, renderer %s, sound clips made %s, load average %.1f\n", engine.renderer().width(),
              engine.renderer().height(), rendererName(engine.renderer().sdl()),
              clipsInStep ? "in step with the frames" : "in the background", loadAverage());
  std::printf("opening frames' updates (art not yet drawn): %.2f, %.2f, %.2f ms\n", openingUpdates[0],
              openingUpdates[1], openingUpdates[2]);
  flight(engine, frames);
  pinch(engine, frames / 3);
  hangWatch->phase("writing the book");
  book_bench::writeBook(kBookPictures, kFullPictureSide);
  book(engine, frames / 6);
  std::printf("\n%-40s %8s %8s %8s %8s %7s %7s\n", "phase", "p50 ms", "p99 ms", "floor50", "floor99", "p50 x",
              "p99 x");
  for (const Summary& r : summaries) {
    std::printf("%-40s %8.2f %8.2f %8.2f %8.2f %7.2f %7.2f\n", r.phase.c_str(), r.p50, r.p99, r.floor50, r.floor99,
                r.p50 / r.floor50, r.p99 / r.floor99);
  }
  std::printf("load average at the end %.1f\n", loadAverage());
  return 0;
}
