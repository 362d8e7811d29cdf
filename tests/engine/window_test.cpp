// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window: its size kept between runs, full screen switched from the keyboard.

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/prefs/preference_store.h"
#include "engine/runtime/engine.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"

namespace eng {
namespace {

// The two literals are joined by the preprocessor's neighbouring-string rule, so the macro must
// expand to a string literal, not to a variable.
constexpr const char* kFixtureAssets = PLOMET_TEST_FIXTURES "/assets";

// A real window on SDL's offscreen video driver (the test environment's).
EngineConfig windowConfig(const std::filesystem::path& data, int w, int h) {
  EngineConfig config = test::headlessConfig(kFixtureAssets, data);
  config.window.headless = false;
  // A width and height of 0 ask for no particular size, and the one remembered in the data folder
  // is used.
  config.window.width = w;
  config.window.height = h;
  return config;
}

// Returns the size the window opened with, read before any resize. With resizeTo 300 the window
// becomes 300 x 600, but only the next run on the same data folder reports that.
std::pair<int, int> openedSize(const EngineConfig& config, int resizeTo = 0) {
  Engine engine;
  EXPECT_TRUE(engine.start(config));
  SDL_Window* window = engine.renderer().window();
  if (!window) return {0, 0};
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (resizeTo > 0) {
    SDL_SetWindowSize(window, resizeTo, resizeTo * 2);
    engine.runFrame(0);  // the resize arrives as an event
  }
  return {w, h};
}

// The runs share one folder and depend on their order: the first stores 400 x 700, the second
// opens with it and leaves 300 x 600 for the third.
TEST(Window, SizeKeptBetweenRuns) {
  test::ScratchFolder folder;
  EXPECT_EQ(openedSize(windowConfig(folder.path(), 400, 700)), std::make_pair(400, 700));
  EXPECT_EQ(openedSize(windowConfig(folder.path(), 0, 0), 300), std::make_pair(400, 700));
  EXPECT_EQ(openedSize(windowConfig(folder.path(), 0, 0)), std::make_pair(300, 600));
  // A size on the command line wins over the remembered one.
  EXPECT_EQ(openedSize(windowConfig(folder.path(), 360, 640)), std::make_pair(360, 640));
}

// Only queues the event; the engine acts on it in the next runFrame.
void pressKey(SDL_Keycode key, Uint16 mod) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

TEST(Window, F11AndAltEnterSwitchFullScreen) {
  test::ScratchFolder folder;
  Engine engine;
  ASSERT_TRUE(engine.start(windowConfig(folder.path(), 400, 700)));
  SDL_Window* window = engine.renderer().window();
  ASSERT_TRUE(window);
  // SDL's desktop full-screen flag consists of several bits and includes the plain full-screen
  // one, so the whole mask is compared instead of testing for non-zero.
  auto full = [&] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP; };
  struct Step { SDL_Keycode key; Uint16 mod; bool fullAfter; };
  // Each step starts from the state the last one left. Return without Alt comes while full screen
  // is on and must leave it on.
  for (const Step& s : {Step{SDLK_F11, KMOD_NONE, true}, Step{SDLK_F11, KMOD_NONE, false},
                        Step{SDLK_RETURN, KMOD_LALT, true}, Step{SDLK_RETURN, KMOD_NONE, true},
                        Step{SDLK_RETURN, KMOD_RALT, false}}) {
    pressKey(s.key, s.mod);
    engine.runFrame(0);
    EXPECT_EQ(full(), s.fullAfter) << SDL_GetKeyName(s.key) << " mod " << s.mod;
  }
}

}  // namespace
}  // namespace eng
