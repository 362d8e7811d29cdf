// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing 500 transformed sprites through the node tree, against the same 500 quads sent with
// raw SDL_RenderGeometry calls, on the same offscreen software renderer in one run.

#include <SDL.h>

#include <cstdio>
#include <filesystem>

#include "bench/median_timer.h"
#include "engine/render/sprite.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/resources.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/graphic_walk.h"
#include "engine/ui/image.h"

namespace {
// Times two ways of putting the same picture on one renderer and prints both figures with their
// ratio. It builds a scene of one canvas full of sprite nodes, draws it once to warm up, then
// takes each quad's corners from those same nodes so that both sides cover the same pixels. The
// scene has to be loaded and the sprites placed before the corners are read.
constexpr int kSprites = 500;
constexpr int kRounds = 40;

const char* kSceneJson = R"({"nodes": [
  {"name": "Main Camera", "components": [{"type": "Camera", "orthoSize": 6.67}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}]}]})";
}  // namespace

int main() {
  // SDL picks its drivers when it initialises, so these must be set before the engine starts.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto dataDir = std::filesystem::temp_directory_path() / "plomet-draw-bench";
  eng::EngineConfig config;
  config.window.headless = true;
  config.assets = PLOMET_SOURCE_ASSETS;
  config.dataDir = dataDir;
  config.noSound = true;
  config.fixedFrameTime = true;
  eng::Engine engine;
  if (!engine.start(config)) return 1;
  // The builder must be in place before loadFirstScene. It gives the same JSON scene whatever name
  // is asked for.
  engine.runtime().scenes.setBuilder([&](const std::string& name) {
    eng::SceneLoader loader(engine.resources());
    std::string error;
    return loader.buildSceneFromJson(name, nlohmann::json::parse(kSceneJson), "bench", error);
  });
  engine.loadFirstScene("bench");
  eng::Node* canvas = engine.runtime().scenes.find("Canvas");
  auto sprite = engine.resources().sprite("demo/star");
  for (int i = 0; i < kSprites; ++i) {
    eng::Node* n = canvas->createChild("Sprite" + std::to_string(i));
    n->setSizeDelta({60, 60});
    // Scatters the sprites the same way on every run, x within -350..349 and y within -650..649.
    // Sprite 20 lands at 740 % 700 - 350 = -310 and 1060 % 1300 - 650 = 410.
    n->setAnchoredPosition({static_cast<float>((i * 37) % 700 - 350), static_cast<float>((i * 53) % 1300 - 650)});
    n->setLocalEulerAngles({0, static_cast<float>(i % 50), static_cast<float>(i * 7 % 360)});
    n->setLocalScale({1 + (i % 5) * 0.1f, 1, 1});
    n->addComponent<eng::Image>()->sprite = sprite;
  }
  engine.runFrame(0);
  engine.draw();  // rasterise the sprite once before timing

  // The baseline: the same quads, with corners computed once from the nodes, sent with one
  // SDL_RenderGeometry call each.
  SDL_Renderer* sdl = engine.renderer().sdl();
  // The size asked for matches the nodes' 60 x 60 size delta.
  SDL_Texture* texture = sprite->texture(engine.renderer(), {60, 60});
  eng::ScreenMapping mapping = eng::currentMapping(engine.runtime().scenes, engine.renderer().width(),
                                                   engine.renderer().height());
  std::vector<SDL_Vertex> quads;
  for (int i = 0; i < kSprites; ++i) {
    // The canvas starts without children in the JSON, so child i is the sprite created in round i
    // above.
    eng::Node* n = canvas->child(i);
    eng::Vec2 c[4];
    n->getComponent<eng::Image>()->rectCorners(mapping.worldToRenderer() * n->worldMatrix(), c);
    SDL_Color white{255, 255, 255, 255};
    // Texture coordinates pair with rectCorners by index: the first two corners take the bottom
    // edge of the texture (v = 1), the last two the top.
    const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int k = 0; k < 4; ++k) quads.push_back({{c[k].x, c[k].y}, white, {uv[k][0], uv[k][1]}});
  }
  // Two triangles sharing the diagonal from corner 0 to corner 2.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  auto [ours, raw] = bench::medianMicroseconds(
      // SDL queues drawing commands; flushing inside each measurement charges each its own work.
      kRounds, [&] { engine.draw(); SDL_RenderFlush(sdl); },
      [&] {
        SDL_SetRenderDrawColor(sdl, 11, 16, 51, 255);
        SDL_RenderClear(sdl);
        // Each quad owns four consecutive vertices, so sprite 3 starts at vertex 12 and the
        // indices can stay the same for every call.
        for (int i = 0; i < kSprites; ++i) SDL_RenderGeometry(sdl, texture, &quads[i * 4], 4, indices, 6);
        SDL_RenderFlush(sdl);
      });
  std::printf("500 sprites through the node tree: %.0f us per frame\n", ours);
  std::printf("500 raw SDL_RenderGeometry quads:  %.0f us per frame\n", raw);
  // Above 1 the node tree is the slower side. The aim is only printed; the exit code does not
  // depend on it.
  std::printf("ratio (node tree / raw): %.2f  (aim <= 1.3)\n", ours / raw);
  std::filesystem::remove_all(dataDir);
  return 0;
}
