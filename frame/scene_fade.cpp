// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/scene_fade.h"

#include <algorithm>
#include <utility>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"

void SceneFade::describe(eng::Schema<SceneFade>& s) {
  s.field("fadeAlpha", &SceneFade::fadeAlpha).field("isFading", &SceneFade::isFading);
}
PLOMET_COMPONENT(SceneFade);

SceneFade::~SceneFade() {
  eng::Runtime* rt = eng::Runtime::current();
  if (whiteTexel_ && rt && rt->renderer && rt->renderer->sdl() == textureOwner_) {
    SDL_DestroyTexture(whiteTexel_);
  }
}

void SceneFade::awake() {
  if (!claimInstance()) {
    // A second fade manager (a scene brought its own) removes only itself.
    setEnabled(false);
    return;
  }
  eng::Runtime& rt = eng::runtime();
  rt.scenes.markPersistent(node()->root());
  if (!rt.renderer) return;
  textureOwner_ = rt.renderer->sdl();
  whiteTexel_ = SDL_CreateTexture(textureOwner_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STATIC, 1, 1);
  const Uint8 white[3] = {255, 255, 255};
  if (whiteTexel_) {
    SDL_UpdateTexture(whiteTexel_, nullptr, white, 3);
    SDL_SetTextureBlendMode(whiteTexel_, SDL_BLENDMODE_BLEND);
  }
}

void SceneFade::drawOverlay(eng::Renderer& renderer) {
  if (!isFading) return;
  renderer.drawScreenOverlay(whiteTexel_, {1, 1, 1, fadeAlpha});
}

bool SceneFade::takesRequest() const {
  if (!isFading) return true;
  // Until the end of the frame that loads the next scene, the one asking is the one going.
  return fadingIn_ && !waiting_ && !eng::runtime().scenes.loadPending();
}

bool SceneFade::fadeTo(const std::string& scene, float interval) {
  if (!takesRequest()) return false;
  Request request{scene, interval, eng::runtime().scenes.activations()};
  if (isFading) {
    waiting_ = std::move(request);
    return true;
  }
  isFading = true;  // set before the routine's first frame so a second request in the same frame is refused
  startRoutine(transition(std::move(request)));
  return true;
}

eng::Routine SceneFade::transition(Request request) {
  eng::SceneManager& scenes = eng::runtime().scenes;
  for (;;) {
    const float half = request.interval / 2;
    // A zero interval still covers the screen for one frame rather than dividing by zero.
    auto progress = [half](float t) { return half > 0 ? std::clamp(t / half, 0.0f, 1.0f) : 1.0f; };
    isFading = true;
    fadingIn_ = false;
    float t = 0;
    while (t <= half) {
      fadeAlpha = progress(t);
      t += eng::gameTime().deltaTime;
      co_await eng::nextFrame();
    }
    scenes.load(request.scene);
    fadingIn_ = true;
    t = 0;
    while (t <= half) {
      fadeAlpha = 1 - progress(t);
      t += eng::gameTime().deltaTime;
      co_await eng::nextFrame();
    }
    fadingIn_ = false;
    std::optional<Request> next = std::exchange(waiting_, std::nullopt);
    // A scene loaded at once meanwhile (the book's way back) has taken the asking scene away.
    if (!next || next->askedBy != scenes.activations()) break;
    request = std::move(*next);
  }
  isFading = false;
}
