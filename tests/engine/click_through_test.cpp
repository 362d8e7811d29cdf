// SPDX-License-Identifier: GPL-3.0-or-later
// A click on the game's window while another window has the focus is a tap, not only the click
// that brings the window to the front. It needs a real X server with a window manager, which
// gives the focus on a click: ctest's click_through_on_x11 runs it in one (Xvfb, openbox,
// xdotool); the plain unit test run skips it.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/runtime/engine.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"

namespace eng {
namespace {

// The X display the session gives this test, or none.
const char* testDisplay() { return std::getenv("PLOMET_TEST_X11_DISPLAY"); }

// Sets an environment variable for the life of the object, and puts the old value back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value, 1);
  }
  ~ScopedVariable() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Runs frames until `done` holds or two seconds have passed; whether it held.
template <typename Done>
bool framesUntil(Engine& engine, Done done) {
  for (Uint64 until = SDL_GetTicks64() + 2000; SDL_GetTicks64() < until;) {
    engine.runFrame(0);
    if (done()) return true;
    SDL_Delay(10);
  }
  return false;
}

TEST(ClickThrough, AClickThatBringsTheWindowToTheFrontIsATap) {
  if (!testDisplay()) GTEST_SKIP() << "needs an X server with a window manager: ctest click_through_on_x11";
  const ScopedVariable display("DISPLAY", testDisplay());
  const ScopedVariable driver("SDL_VIDEODRIVER", "x11");
  struct Case {
    const char* hint;  // nullptr: as the engine sets it
    bool tapped;
  };
  // The second case is SDL's default, which drops the click: it shows the session can tell.
  for (const Case& c : {Case{nullptr, true}, Case{"0", false}}) {
    SCOPED_TRACE(c.hint ? c.hint : "the engine's own");
    test::ScratchFolder folder;
    Engine engine;
    EngineConfig config = test::headlessConfig(PLOMET_TEST_FIXTURES "/assets", folder.path());
    config.window.headless = false;
    config.window.width = 300;
    config.window.height = 500;
    ASSERT_TRUE(engine.start(config));
    if (c.hint) SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, c.hint);
    SDL_Window* game = engine.renderer().window();
    // Another window, beside the game's, takes the focus as a grown-up's would.
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(game, &x, &y);
    SDL_GetWindowSize(game, &w, &h);
    SDL_Window* other = SDL_CreateWindow("other", x + w + 40, y, 200, 200, SDL_WINDOW_SHOWN);
    ASSERT_TRUE(other) << SDL_GetError();
    SDL_RaiseWindow(other);
    ASSERT_TRUE(framesUntil(engine, [&] { return SDL_GetKeyboardFocus() == other; }));
    const Input& input = engine.runtime().input;
    ASSERT_EQ(input.touchCount(), 0);
    // A press in the middle of the game's window, held until the game has had its frames.
    SDL_GetWindowPosition(game, &x, &y);
    const std::string at = std::to_string(x + w / 2) + " " + std::to_string(y + h / 2);
    ASSERT_EQ(std::system(("xdotool mousemove " + at + " mousedown 1").c_str()), 0);
    EXPECT_TRUE(framesUntil(engine, [&] { return SDL_GetKeyboardFocus() == game; })) << "the click gave no focus";
    EXPECT_EQ(framesUntil(engine, [&] { return input.touchCount() > 0; }), c.tapped);
    ASSERT_EQ(std::system("xdotool mouseup 1"), 0);
    framesUntil(engine, [&] { return input.touchCount() == 0; });
    SDL_DestroyWindow(other);
  }
  SDL_ResetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH);
}

}  // namespace
}  // namespace eng
