// SPDX-License-Identifier: GPL-3.0-or-later
// The frame loop in a browser: a page must never block, so the page's own frames (one for each
// picture the screen shows) each call one step of the game.
#include <emscripten.h>

#include "engine/prefs/preference_store.h"
#include "engine/runtime/background_worker.h"
#include "engine/runtime/engine.h"

namespace eng {
namespace {

void stepOnce(void* engine) { static_cast<Engine*>(engine)->stepInBrowser(); }

}  // namespace

void Engine::stepInBrowser() {
  step();  // the page's frames come anyway: a turn with nothing due costs next to nothing
  if (!quitRequested()) return;
  // A page cannot close itself: the game stops, keeps what it had, and the page offers a new start.
  emscripten_cancel_main_loop();
  if (worker_) worker_->deliverCompleted(true);
  if (preferences_ && preferences_->hasUnsavedChanges()) preferences_->save();
  EM_ASM(
      {
        if (Module.onGameEnded) Module.onGameEnded($0);
      },
      exitCode_);
}

int Engine::runLoop() {
  // Frames at the screen's own rate; the call unwinds main, keeping what main made alive.
  emscripten_set_main_loop_arg(stepOnce, this, 0, /*simulate_infinite_loop=*/1);
  return exitCode_;
}

}  // namespace eng
