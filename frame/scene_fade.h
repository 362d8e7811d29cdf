// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The persistent fade between scenes: the screen turns white over half the interval, the next
// scene loads, and the white fades away over the other half. A child's second tap often lands
// while a fade runs: as it runs out the scene it leaves is going, so its requests are refused;
// as it runs in, the scene it brought is already there to be played, so one request from it
// waits for the end of the fade and then goes.

#include <SDL.h>

#include <cstdint>
#include <optional>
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

  /// Whether a request now would be taken: no fade runs, or the running one brings in the
  /// scene already shown and no request waits yet.
  bool takesRequest() const;
  /// Fades to the scene over `interval` seconds in all (half out, half in): at once when no
  /// fade runs, after the running one while it runs in (one request waits at most). False,
  /// and nothing changes, when refused (see takesRequest).
  bool fadeTo(const std::string& scene, float interval);

 private:
  struct Request {
    std::string scene;
    float interval = 0;
    /// The scene that asked, which must still be there when the request's turn comes.
    std::uint64_t askedBy = 0;
  };
  /// Out over half the interval, the load, and in over the other half; then the request that
  /// waited, if its scene is still the one shown.
  eng::Routine transition(Request request);
  bool fadingIn_ = false;
  std::optional<Request> waiting_;
  SDL_Texture* whiteTexel_ = nullptr;  // the overlay picture: one opaque white texel
  SDL_Renderer* textureOwner_ = nullptr;
};
