// SPDX-License-Identifier: GPL-3.0-or-later
// Frame times of the busiest screens, every frame drawn, on the offscreen software renderer:
// a scripted flight, the camera screen during a pinch, and the book over 10,000 pictures
// (opening frame included). Each frame is timed three ways side by side: the update, our draw,
// and the physical limit of this renderer for the same frame — one SDL_RenderCopy of a
// full-screen opaque texture plus one SDL_RenderCopy of every sprite our draw sent, at its
// screen bounds and with its tint and see-through share (a dim star costs a blend a full-strength
// one does not). The same copies without tint are timed too, for comparison with older figures.
//   game_frame_bench [FLIGHT_SECONDS] [--clips-in-step]
// FLIGHT_SECONDS defaults to 60; the pinch and the book take a third each. The sound cache
// starts empty, so clips are made while the game runs: in the background as a player's run
// makes them, or with --clips-in-step waited for at each frame as replayable runs do (the cost
// the frames had when clips were made on the main thread).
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
#include "bench/temporary_folder.h"
#include "book/book_scene.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/scroll_view.h"
#include "game/flight_controller.h"
#include "game/game_scene.h"
#include "tests/engine/headless_config.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFullPictureSide = 520;
constexpr int kBookPictures = 10000;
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

struct Sprite {
  SDL_Texture* texture;
  SDL_FRect bounds;
  SDL_Color tint;
};

class FrameTimer {
 public:
  explicit FrameTimer(eng::Engine& engine) : engine_(engine) {
    eng::Renderer& r = engine.renderer();
    background_ = SDL_CreateTexture(r.sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, r.width(),
                                    r.height());
    std::vector<Uint32> pixels(static_cast<std::size_t>(r.width()) * r.height(), 0xff141f58);
    SDL_UpdateTexture(background_, nullptr, pixels.data(), r.width() * 4);
    SDL_SetTextureBlendMode(background_, SDL_BLENDMODE_NONE);
    r.onDraw = [this](SDL_Texture* t, SDL_FRect b, SDL_Color tint) {
      float w = static_cast<float>(engine_.renderer().width()), h = static_cast<float>(engine_.renderer().height());
      if (b.x + b.w <= 0 || b.y + b.h <= 0 || b.x >= w || b.y >= h) return;
      sprites_.push_back({t, b, tint});
    };
  }
  ~FrameTimer() {
    engine_.renderer().onDraw = nullptr;
    SDL_DestroyTexture(background_);
  }

  /// False once the phase has run for kPhaseLimitMs (said once on stderr).
  bool inTime() {
    if (nowMs() - startMs_ <= kPhaseLimitMs) return true;
    if (!overTime_) std::fprintf(stderr, "  (stopped at the time limit after %zu frames)\n", total_.size());
    overTime_ = true;
    return false;
  }

  /// One frame: update, our draw, the limit.
  void frame() {
    hangWatch->progress();
    SDL_Renderer* sdl = engine_.renderer().sdl();
    double start = nowMs();
    engine_.runFrame(0);
    double updated = nowMs();
    sprites_.clear();
    engine_.draw();
    SDL_RenderFlush(sdl);
    double drawn = nowMs();
    replay(true);
    double limited = nowMs();
    replay(false);
    double plain = nowMs();
    update_.push_back(updated - start);
    draw_.push_back(drawn - updated);
    total_.push_back(drawn - start);
    limit_.push_back(limited - drawn);
    plainLimit_.push_back(plain - limited);
    spriteCount_ += sprites_.size();
  }

  void report(const char* name) const {
    double p50 = percentile(total_, 0.5), p99 = percentile(total_, 0.99);
    double l50 = percentile(limit_, 0.5), l99 = percentile(limit_, 0.99);
    std::printf("%s: %zu frames, %.0f sprites a frame\n", name, total_.size(),
                static_cast<double>(spriteCount_) / std::max<std::size_t>(total_.size(), 1));
    std::printf("  update p50 %.2f ms  p99 %.2f ms  max %.2f ms\n", percentile(update_, 0.5),
                percentile(update_, 0.99), percentile(update_, 1));
    std::printf("  draw   p50 %.2f ms  p99 %.2f ms\n", percentile(draw_, 0.5), percentile(draw_, 0.99));
    std::printf("  frame  p50 %.2f ms  p99 %.2f ms  (first %.2f ms)\n", p50, p99, total_.empty() ? 0 : total_[0]);
    std::printf("  limit  p50 %.2f ms  p99 %.2f ms\n", l50, l99);
    std::printf("  frame / limit: p50 x%.2f (aim <= 1.3), p99 x%.2f (aim <= 2)\n", p50 / l50, p99 / l99);
    double u50 = percentile(plainLimit_, 0.5), u99 = percentile(plainLimit_, 0.99);
    std::printf("  untinted copies p50 %.2f ms  p99 %.2f ms: frame / that p50 x%.2f, p99 x%.2f\n", u50, u99,
                p50 / u50, p99 / u99);
  }

 private:
  /// The frame's sprites again with bare SDL calls over one opaque full-screen copy.
  void replay(bool tinted) {
    SDL_Renderer* sdl = engine_.renderer().sdl();
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_RenderClear(sdl);
    SDL_RenderCopy(sdl, background_, nullptr, nullptr);
    for (const Sprite& s : sprites_) {
      const SDL_Color c = tinted ? s.tint : SDL_Color{255, 255, 255, 255};
      if (s.texture) {
        SDL_SetTextureColorMod(s.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(s.texture, c.a);
        SDL_RenderCopyF(sdl, s.texture, nullptr, &s.bounds);
        SDL_SetTextureColorMod(s.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(s.texture, 255);
      } else {
        SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(sdl, &s.bounds);
      }
    }
    SDL_RenderFlush(sdl);
  }

  eng::Engine& engine_;
  SDL_Texture* background_ = nullptr;
  std::vector<Sprite> sprites_;
  std::vector<double> update_, draw_, total_, limit_, plainLimit_;
  std::size_t spriteCount_ = 0;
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
  hangWatch->phase("the book");
  rt.scenes.load(SceneNames::kBook);
  engine.runFrame(0);  // the switch happens at the end of this frame
  FrameTimer timer(engine);
  auto* s06 = rt.scenes.findComponent<BookScene>();
  timer.frame();  // the opening frame
  s06 = rt.scenes.findComponent<BookScene>();
  auto* scroll = s06 ? s06->listViewport->getComponent<eng::ScrollView>() : nullptr;
  if (!scroll) {
    std::fprintf(stderr, "the book did not open\n");
    return;
  }
  // Half the frames scroll down the list, the other half show a picture in the detail window.
  int scrolling = frames / 2;
  for (int f = 0; f < scrolling && timer.inTime(); ++f) {
    scroll->setScroll(scroll->maxScroll() * static_cast<float>(f) / static_cast<float>(scrolling));
    timer.frame();
  }
  if (!s06->pictures.empty()) s06->PushItem(std::to_string(s06->pictures.front().index));
  for (int f = scrolling; f < frames && timer.inTime(); ++f) timer.frame();
  timer.report("book of 10,000 pictures");
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  float seconds = argc > 1 ? std::max(1.0f, static_cast<float>(std::atof(argv[1]))) : 60.0f;
  const bool clipsInStep = argc > 2 && std::string(argv[2]) == "--clips-in-step";
  int frames = static_cast<int>(seconds * 60);
  const bench::TemporaryFolder scratch("plomet-game-frame-bench");
  if (scratch.path().empty()) return 1;
  const fs::path data = scratch.path() / "data";
  HangWatch watch(scratch.path());
  hangWatch = &watch;
  eng::Engine engine;
  eng::EngineConfig config = eng::test::headlessConfig(PLOMET_SOURCE_ASSETS, data);
  config.cacheDir = scratch.path() / "cache";
  config.clipsInStep = clipsInStep;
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
  std::printf("software renderer %dx%d, sound clips made %s\n", engine.renderer().width(),
              engine.renderer().height(), clipsInStep ? "in step with the frames" : "in the background");
  std::printf("opening frames' updates (art not yet drawn): %.2f, %.2f, %.2f ms\n", openingUpdates[0],
              openingUpdates[1], openingUpdates[2]);
  flight(engine, frames);
  pinch(engine, frames / 3);
  hangWatch->phase("writing the book");
  book_bench::writeBook(kBookPictures, kFullPictureSide);
  book(engine, frames / 3);
  return 0;
}
