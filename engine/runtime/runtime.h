// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running engine as components see it: time, input, routines, scenes, resources and the
// services. One exists while the game (or a test) runs; components reach it through runtime().

#include <optional>
#include <random>
#include <unordered_set>

#include "engine/input/input.h"
#include "engine/runtime/frame_pacer.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/game_time.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/event_system.h"

namespace eng {

class Resources;
class Renderer;
class PreferenceStore;
class AudioSystem;
class PhysicsWorld;
class WebClient;
class BackgroundWorker;
struct Platform;
class FontLibrary;

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// The runtime of this process, or null outside a run.
  static Runtime* current();

  GameTime time;
  Input input;
  RoutineScheduler routines;
  SceneManager scenes;
  EventSystem events;
  /// When the window's loop runs frames; a scene may lower its idle rate here.
  FramePacer pacer;
  /// Set to end the run after this frame (the game's own quit).
  bool quitRequested = false;
  /// The engine's uniform random source; seeded from --seed for repeatable runs.
  std::mt19937 random{12345};
  /// Set for replayable runs: the date the wall clock reads at the first frame (wall_clock.h).
  std::optional<WallTime> fixedClockStart;

  Resources* resources = nullptr;
  Renderer* renderer = nullptr;
  PreferenceStore* preferences = nullptr;
  AudioSystem* audio = nullptr;
  PhysicsWorld* physics = nullptr;
  WebClient* web = nullptr;
  BackgroundWorker* worker = nullptr;
  Platform* platform = nullptr;
  FontLibrary* fonts = nullptr;

  /// Book-keeping of live components, so frame passes skip ones destroyed mid-pass.
  static void rememberComponent(Component* c);
  static void forgetComponent(Component* c);
  static bool isAlive(const Component* c);
  static void stopRoutinesOf(Component* c);
};

/// Shorthands for component code.
Runtime& runtime();
inline const GameTime& gameTime() { return runtime().time; }

}  // namespace eng
