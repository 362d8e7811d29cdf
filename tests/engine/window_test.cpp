// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window: its size kept between runs, full screen switched from the keyboard, the
// keys and the wheel as the game reads them, and no frames while it is out of sight.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "engine/runtime/engine.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"

namespace eng {
namespace {

// The tests start an engine on a scratch data folder, push hand-made events into SDL's queue and
// run frames, then compare the window, the input state or the game clock with what the events
// should cause. An event counts only once a frame or step has taken it in, so each check comes
// after one. What is carried from one engine to the next goes through the data folder alone.
constexpr const char* kFixtureAssets = PLOMET_TEST_FIXTURES "/assets";

// A real window on SDL's offscreen video driver (the test environment's).
EngineConfig windowConfig(const std::filesystem::path& data, int w, int h) {
  EngineConfig config = test::headlessConfig(kFixtureAssets, data);
  config.window.headless = false;
  // A width and height of 0 ask for no size of their own, which lets the remembered one through.
  config.window.width = w;
  config.window.height = h;
  return config;
}

// Opens a window, reads its size and destroys the engine on return, so calls sharing a data folder
// act as successive runs. The result is the size before any resize: with resizeTo 300 a window
// opened at 400 x 700 still returns that, and the 300 x 600 shows in the next call.
std::pair<int, int> openedSize(const EngineConfig& config, int resizeTo = 0) {
  Engine engine;
  EXPECT_TRUE(engine.start(config));
  SDL_Window* window = engine.renderer().window();
  // No expected size is 0 x 0, so a missing window fails the caller's comparison instead of
  // crashing.
  if (!window) return {0, 0};
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (resizeTo > 0) {
    SDL_SetWindowSize(window, resizeTo, resizeTo * 2);
    engine.runFrame(0);  // the resize arrives as an event
  }
  return {w, h};
}

TEST(Window, SizeKeptBetweenRuns) {
  test::ScratchFolder folder;
  EXPECT_EQ(openedSize(windowConfig(folder.path(), 400, 700)), std::make_pair(400, 700));
  EXPECT_EQ(openedSize(windowConfig(folder.path(), 0, 0), 300), std::make_pair(400, 700));
  EXPECT_EQ(openedSize(windowConfig(folder.path(), 0, 0)), std::make_pair(300, 600));
  // A size on the command line wins over the remembered one.
  EXPECT_EQ(openedSize(windowConfig(folder.path(), 360, 640)), std::make_pair(360, 640));
}

// Queues a press without a release; presses queued before the same frame keep their order.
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
  // The desktop flag contains the plain full screen bit as well, so the masked value is compared
  // with the whole flag; a test for non-zero would accept the other mode too.
  auto full = [&] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP; };
  struct Step { SDL_Keycode key; Uint16 mod; bool fullAfter; };
  // The steps build on each other: F11 goes in and out, left Alt with Enter goes in, Enter alone
  // changes nothing, and right Alt with Enter goes out.
  for (const Step& s : {Step{SDLK_F11, KMOD_NONE, true}, Step{SDLK_F11, KMOD_NONE, false},
                        Step{SDLK_RETURN, KMOD_LALT, true}, Step{SDLK_RETURN, KMOD_NONE, true},
                        Step{SDLK_RETURN, KMOD_RALT, false}}) {
    pressKey(s.key, s.mod);
    engine.runFrame(0);
    EXPECT_EQ(full(), s.fullAfter) << SDL_GetKeyName(s.key) << " mod " << s.mod;
  }
}

TEST(Window, KeysArriveInTheOrderPressedAndOnlyThoseTheGameReads) {
  test::ScratchFolder folder;
  Engine engine;
  ASSERT_TRUE(engine.start(windowConfig(folder.path(), 400, 700)));
  struct Press {
    SDL_Keycode key;
    // Empty for a key the game does not read; such a press must leave no gap or entry in the list.
    std::optional<InputKey> read;
  };
  const Press presses[] = {
      {SDLK_1, InputKey::digit1},       {SDLK_KP_0, InputKey::digit0},     {SDLK_9, InputKey::digit9},
      {SDLK_KP_7, InputKey::digit7},    {SDLK_BACKSPACE, InputKey::backspace},
      {SDLK_RETURN, InputKey::enter},   {SDLK_KP_ENTER, InputKey::enter},  {SDLK_SPACE, InputKey::space},
      {SDLK_LEFT, InputKey::left},      {SDLK_RIGHT, InputKey::right},     {SDLK_UP, InputKey::up},
      {SDLK_DOWN, InputKey::down},      {SDLK_ESCAPE, InputKey::back},     {SDLK_AC_BACK, InputKey::back},
      {SDLK_HOME, InputKey::home},      {SDLK_a, std::nullopt},            {SDLK_F1, std::nullopt},
  };
  std::vector<InputKey> expected;
  for (const Press& p : presses) {
    pressKey(p.key, KMOD_NONE);
    if (p.read) expected.push_back(*p.read);
  }
  // Queued last in the same frame, so a repeat let through would show as an extra entry at the
  // end.
  SDL_Event repeat{};
  repeat.type = SDL_KEYDOWN;
  repeat.key.keysym.sym = SDLK_2;
  repeat.key.repeat = 1;  // a key held down counts once
  SDL_PushEvent(&repeat);
  engine.runFrame(0);
  EXPECT_EQ(engine.runtime().input.keysPressed(), expected);
  // Presses last one frame: another one without events must clear them.
  engine.runFrame(0);
  EXPECT_TRUE(engine.runtime().input.keysPressed().empty());
}

TEST(Window, TheWheelTurnsWhereThePointerIsAndThePointerMovesWithoutAFinger) {
  test::ScratchFolder folder;
  Engine engine;
  ASSERT_TRUE(engine.start(windowConfig(folder.path(), 400, 700)));
  const Input& input = engine.runtime().input;
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 40;
  motion.motion.y = 100;
  SDL_PushEvent(&motion);
  engine.runFrame(0);
  ASSERT_TRUE(input.pointerPosition());
  // SDL counts y from the top, so in the 700-pixel window 100 becomes 700 - 100 = 600.
  EXPECT_EQ(*input.pointerPosition(), (Vec2{40, 600}));  // screen pixels, origin bottom left
  EXPECT_EQ(input.touchCount(), 0);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = -1.5f;
  // The wheel event brings its own pointer position, which replaces the one from the motion: y
  // becomes 700 - 650 = 50.
  wheel.wheel.mouseX = 300;
  wheel.wheel.mouseY = 650;
  SDL_PushEvent(&wheel);
  engine.runFrame(0);
  EXPECT_EQ(input.wheel(), -1.5f);
  EXPECT_EQ(*input.pointerPosition(), (Vec2{300, 50}));
  engine.runFrame(0);
  EXPECT_EQ(input.wheel(), 0);
}

// Only queues the notice; the real window keeps its state, and the ID tells which window is meant.
void sendWindowEvent(SDL_Window* window, SDL_WindowEventID event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  e.window.windowID = SDL_GetWindowID(window);
  SDL_PushEvent(&e);
}

TEST(Window, AWindowOutOfSightRunsNoFrameUntilItIsBack) {
  test::ScratchFolder folder;
  Engine engine;
  EngineConfig config = windowConfig(folder.path(), 400, 700);
  config.fixedFrameTime = false;  // the frames take the loop's own times
  ASSERT_TRUE(engine.start(config));
  const GameTime& time = engine.runtime().time;
  engine.step();
  const int frames = time.frameCount;
  // The window is not restored between the two passes, so the single restore further down has to
  // end both states.
  for (SDL_WindowEventID hide : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN}) {
    sendWindowEvent(engine.renderer().window(), hide);
    EXPECT_TRUE(std::isinf(engine.step())) << hide;
    // The second step has no new event to go by, so it shows that the state lasts.
    EXPECT_TRUE(std::isinf(engine.step())) << hide;
    EXPECT_EQ(time.frameCount, frames) << hide;
  }
  const double gameTimeHidden = time.time;
  sendWindowEvent(engine.renderer().window(), SDL_WINDOWEVENT_RESTORED);
  engine.step();
  EXPECT_EQ(time.frameCount, frames + 1);
  // The time out of sight counts for nothing: the frame covers one target frame.
  EXPECT_NEAR(time.time - gameTimeHidden, FramePacer::kFrameSeconds, 1e-3);
}

}  // namespace
}  // namespace eng
