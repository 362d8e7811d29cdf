// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing through the node tree against bare SDL calls, on the same offscreen software renderer
// in one run, for each way the renderer draws a sprite:
//   - 500 sprites turned about x or y (triangles), against the same quads sent with
//     SDL_RenderGeometry;
//   - 500 upright sprites (copies), and 500 sprites turned in the screen's plane (turned
//     copies or triangles), each against its floor (bench/frame_floor.h: the same frame from
//     textures of exactly the drawn size);
//   - size by size, a turned sprite as SDL_RenderCopyEx and as two triangles, for see-through
//     and opaque art: the sizes where triangles cost less are the ones the renderer draws so.
//   draw_bench [--screen WxH]

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/frame_floor.h"
#include "bench/median_timer.h"
#include "bench/temporary_folder.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/options.h"
#include "engine/runtime/resources.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/graphic_walk.h"
#include "engine/ui/image.h"

namespace {
constexpr int kSprites = 500;
constexpr int kRounds = 40;
// The sizes of the turned-sprite table, and how many sprites each row draws.
constexpr int kTableSizes[] = {16, 24, 32, 48, 64, 96, 128, 192, 256};
constexpr int kTableSprites = 200;

const char* kSceneJson = R"({"nodes": [
  {"name": "Main Camera", "components": [{"type": "Camera", "orthoSize": 6.67}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}]}]})";

// How a set of sprites is placed: the i-th sprite's turn in degrees about x, y and z.
using Turn = std::function<eng::Vec3(int)>;

// Replaces the canvas's sprites with kSprites of `sprite`, 60 units across (some stretched
// wider), spread over the screen and turned by `turn`; their rasters settle before this returns.
void placeSprites(eng::Engine& engine, eng::Node* canvas, const std::shared_ptr<eng::Sprite>& sprite,
                  const Turn& turn) {
  while (canvas->childCount() > 0) canvas->child(0)->destroyImmediate();
  for (int i = 0; i < kSprites; ++i) {
    eng::Node* n = canvas->createChild("Sprite" + std::to_string(i));
    n->setSizeDelta({60, 60});
    n->setAnchoredPosition({static_cast<float>((i * 37) % 700 - 350), static_cast<float>((i * 53) % 1300 - 650)});
    n->setLocalEulerAngles(turn(i));
    n->setLocalScale({1 + (i % 5) * 0.1f, 1, 1});
    n->addComponent<eng::Image>()->sprite = sprite;
  }
  engine.runFrame(0);
  for (int i = 0; i <= eng::Sprite::kSettleDraws; ++i) engine.draw();
  engine.resources().finishRasters();
  engine.draw();
}

// Our draw of the canvas against its floor; prints both and their ratio.
void againstTheFloor(eng::Engine& engine, const char* what) {
  SDL_Renderer* sdl = engine.renderer().sdl();
  bench::FrameFloor floor(engine.renderer());
  floor.beginFrame();
  engine.draw();
  floor.prepare();
  floor.stopNoting();
  auto [ours, bare] = bench::medianMicroseconds(
      // SDL queues drawing commands; flushing inside each measurement charges each its own work.
      kRounds, [&] { engine.draw(); SDL_RenderFlush(sdl); }, [&] { floor.replay({11, 16, 51, 255}); });
  std::printf("%-44s %7.0f us, floor %7.0f us, x%.2f (aim <= 1.3)\n", what, ours, bare, ours / bare);
}

// A texture of side `side`: a soft-edged disc (see-through) or a square of colour (opaque).
SDL_Texture* tableTexture(SDL_Renderer* sdl, int side, bool opaque) {
  std::vector<Uint32> pixels(static_cast<std::size_t>(side) * side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float dx = (x + 0.5f) / side - 0.5f, dy = (y + 0.5f) / side - 0.5f;
      const float edge = std::clamp((0.5f - std::sqrt(dx * dx + dy * dy)) * side, 0.0f, 1.0f);
      const Uint32 alpha = opaque ? 255 : static_cast<Uint32>(edge * 255);
      pixels[static_cast<std::size_t>(y) * side + x] = alpha << 24 | static_cast<Uint32>(x * 255 / side) << 16 |
                                                        static_cast<Uint32>(y * 255 / side) << 8 | 0x80;
    }
  }
  SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
  SDL_UpdateTexture(t, nullptr, pixels.data(), side * 4);
  SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

// One row of the table: kTableSprites turned sprites of that side, as copies and as triangles,
// in microseconds.
std::pair<double, double> turnedRow(eng::Renderer& renderer, int side, bool opaque) {
  SDL_Renderer* sdl = renderer.sdl();
  SDL_Texture* texture = tableTexture(sdl, side, opaque);
  struct Placed {
    SDL_FRect target;
    double angle;
    SDL_Vertex corners[4];
  };
  std::vector<Placed> placed;
  for (int i = 0; i < kTableSprites; ++i) {
    Placed p;
    const float cx = static_cast<float>((i * 37) % std::max(1, renderer.width() - side) + side / 2);
    const float cy = static_cast<float>((i * 53) % std::max(1, renderer.height() - side) + side / 2);
    const float half = static_cast<float>(side) / 2;
    p.target = {cx - half, cy - half, static_cast<float>(side), static_cast<float>(side)};
    p.angle = 7 + (i * 13) % 76;  // never a quarter turn, which SDL copies without turning
    const double a = p.angle * M_PI / 180;
    const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) {
      const float x = (uv[k][0] - 0.5f) * side, y = (uv[k][1] - 0.5f) * side;
      p.corners[k] = {{cx + x * c - y * s, cy + x * s + y * c}, {255, 255, 255, 255}, {uv[k][0], uv[k][1]}};
    }
    placed.push_back(p);
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  auto clear = [&] {
    SDL_SetRenderDrawColor(sdl, 11, 16, 51, 255);
    SDL_RenderClear(sdl);
  };
  auto times = bench::medianMicroseconds(
      kRounds / 2,
      [&] {
        clear();
        for (const Placed& p : placed) SDL_RenderCopyExF(sdl, texture, nullptr, &p.target, p.angle, nullptr, SDL_FLIP_NONE);
        SDL_RenderFlush(sdl);
      },
      [&] {
        clear();
        for (const Placed& p : placed) SDL_RenderGeometry(sdl, texture, p.corners, 4, indices, 6);
        SDL_RenderFlush(sdl);
      });
  SDL_DestroyTexture(texture);
  return times;
}

const char* rendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unknown";
}
}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::pair<int, int> screen{750, 1334};
  if (argc == 3 && std::string(argv[1]) == "--screen") {
    const auto size = eng::Options::parseSize(argv[2]);
    if (!size) {
      std::fprintf(stderr, "draw_bench: --screen takes WxH, not %s\n", argv[2]);
      return 2;
    }
    screen = *size;
  }
  const bench::TemporaryFolder scratch("plomet-draw-bench");
  if (scratch.path().empty()) return 1;
  eng::EngineConfig config;
  config.window.headless = true;
  config.window.width = screen.first;
  config.window.height = screen.second;
  config.assets = PLOMET_SOURCE_ASSETS;
  config.dataDir = scratch.path() / "data";
  config.noSound = true;
  config.fixedFrameTime = true;
  eng::Engine engine;
  if (!engine.start(config)) return 1;
  engine.runtime().scenes.setBuilder([&](const std::string& name) {
    eng::SceneLoader loader(engine.resources());
    std::string error;
    return loader.buildSceneFromJson(name, nlohmann::json::parse(kSceneJson), "bench", error);
  });
  engine.loadFirstScene("bench");
  std::printf("screen %dx%d, renderer %s\n", engine.renderer().width(), engine.renderer().height(),
              rendererName(engine.renderer().sdl()));
  eng::Node* canvas = engine.runtime().scenes.find("Canvas");
  auto sprite = engine.resources().sprite("demo/star");

  // Turned about x or y: triangles, against the same quads sent bare.
  placeSprites(engine, canvas, sprite,
               [](int i) { return eng::Vec3{0, static_cast<float>(i % 50) + 1, static_cast<float>(i * 7 % 360)}; });
  {
    SDL_Renderer* sdl = engine.renderer().sdl();
    std::vector<std::pair<SDL_Texture*, std::vector<SDL_Vertex>>> quads;
    engine.renderer().onDraw = [&](SDL_Texture* t, const eng::ScreenVertex* v, int count, SDL_Rect) {
      std::vector<SDL_Vertex> corners;
      for (int k = 0; k < count; ++k) {
        corners.push_back({{v[k].position.x, v[k].position.y}, eng::toSdlColor(v[k].color), {v[k].uv.x, v[k].uv.y}});
      }
      quads.emplace_back(t, std::move(corners));
    };
    engine.draw();
    engine.renderer().onDraw = nullptr;
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    auto [ours, raw] = bench::medianMicroseconds(
        kRounds, [&] { engine.draw(); SDL_RenderFlush(sdl); },
        [&] {
          SDL_SetRenderDrawColor(sdl, 11, 16, 51, 255);
          SDL_RenderClear(sdl);
          for (auto& [t, corners] : quads) SDL_RenderGeometry(sdl, t, corners.data(), 4, indices, 6);
          SDL_RenderFlush(sdl);
        });
    std::printf("%-44s %7.0f us, bare %7.0f us, x%.2f (aim <= 1.3)\n", "500 sprites turned about x or y", ours, raw,
                ours / raw);
  }
  placeSprites(engine, canvas, sprite, [](int) { return eng::Vec3{}; });
  againstTheFloor(engine, "500 upright sprites (copies)");
  placeSprites(engine, canvas, sprite, [](int i) { return eng::Vec3{0, 0, static_cast<float>(7 + i * 13 % 76)}; });
  againstTheFloor(engine, "500 sprites turned in the screen's plane");

  std::printf("\n%d turned sprites a row, microseconds:\n", kTableSprites);
  std::printf("%6s %14s %14s %8s %14s %14s %8s\n", "side", "see-through Ex", "triangles", "Ex/tri", "opaque Ex",
              "triangles", "Ex/tri");
  for (int side : kTableSizes) {
    const auto [blendEx, blendTriangles] = turnedRow(engine.renderer(), side, false);
    const auto [opaqueEx, opaqueTriangles] = turnedRow(engine.renderer(), side, true);
    std::printf("%6d %14.0f %14.0f %8.2f %14.0f %14.0f %8.2f\n", side, blendEx, blendTriangles,
                blendEx / blendTriangles, opaqueEx, opaqueTriangles, opaqueEx / opaqueTriangles);
  }
  return 0;
}
