// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The persistent fade between scenes: the screen turns white over half the interval, the next
// scene loads, and the white fades away over the other half.

#include <SDL.h>

#include <string>

#include "base/singleton_component.h"
#include "engine/scene/component_type.h"
#include "engine/time/routine.h"
#include "engine/ui/screen_overlay.h"

class SceneFade : public SingletonComponent<SceneFade>, public eng::ScreenOverlay {
 public:
  float fadeAlpha = 0;
  bool isFading = false;

  static void describe(eng::Schema<SceneFade>& s);
  ~SceneFade() override;
  void awake() override;
  void drawOverlay(eng::Renderer& renderer) override;

  /// Fades to the scene over `interval` seconds in all (half out, half in); a request while
  /// a transition runs is dropped.
  void fadeTo(const std::string& scene, float interval);

 private:
  /// Out over `half` seconds, the load, and in over `half` again.
  eng::Routine transition(std::string scene, float half);
  SDL_Texture* whiteTexel_ = nullptr;  // the overlay picture: one opaque white texel
  SDL_Renderer* textureOwner_ = nullptr;
};
