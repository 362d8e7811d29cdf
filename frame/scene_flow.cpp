// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/scene_flow.h"

#include <algorithm>
#include <array>

#include "frame/scene_fade.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "base/preference_keys.h"
#include "base/prefs.h"
#include "base/scene_names.h"

namespace {
// Every fading switch takes 0.3 s out and 0.3 s in.
constexpr float kFadeInterval = 0.6f;

std::string activeSceneName() { return eng::runtime().scenes.activeName(); }

/// The scenes a stored previous scene may send the loading scene on to: every scene but the
/// loading scene itself.
constexpr std::array<const char*, 6> kScenesToContinueTo = {
    SceneNames::kTitle, SceneNames::kChoice, SceneNames::kFactory,
    SceneNames::kLaunch, SceneNames::kGame, SceneNames::kBook};

bool canContinueTo(const std::string& scene) {
  return std::find(kScenesToContinueTo.begin(), kScenesToContinueTo.end(), scene) != kScenesToContinueTo.end();
}

/// Whether a fading switch asked now would be taken; one that is refused records nothing, so
/// a second tap during a fade cannot change where the loading scene or a back button leads.
bool fadeTakesRequest() {
  SceneFade* fade = SceneFade::current();
  return !fade || fade->takesRequest();
}

bool fadeOutTo(const std::string& scene) {
  if (SceneFade* fade = SceneFade::current()) return fade->fadeTo(scene, kFadeInterval);
  // Without its fade manager the switch still happens, only without the white fade.
  eng::runtime().scenes.load(scene);
  return true;
}
}  // namespace

std::string SceneFlow::previousScene() { return Prefs::getString(PrefKeys::kPreviousScene, SceneNames::kTitle); }

void SceneFlow::setPreviousScene(const std::string& scene) { Prefs::setString(PrefKeys::kPreviousScene, scene); }

bool SceneFlow::fadeTo(const std::string& scene) {
  if (!fadeTakesRequest()) return false;
  setPreviousScene(activeSceneName());
  return fadeOutTo(scene);
}

bool SceneFlow::fadeToPrevious(const std::string& fallback) {
  if (!fadeTakesRequest()) return false;
  std::string target = previousScene();
  // A damaged preference can name no scene at all, or the loading scene itself; either would
  // leave the loading screen waiting for ever.
  if (!canContinueTo(target)) {
    if (!target.empty()) eng::logWarning("stored previous scene \"", target, "\" is no scene; going to ", fallback);
    target = fallback;
  }
  setPreviousScene(target);
  return fadeOutTo(target);
}

bool SceneFlow::loadNow(const std::string& scene) {
  setPreviousScene(activeSceneName());
  eng::runtime().scenes.load(scene);
  return true;
}

bool SceneFlow::loadNowUnremembered(const std::string& scene) {
  eng::runtime().scenes.load(scene);
  return true;
}

bool SceneFlow::fadeThroughLoading(const std::string& target, const std::string& loading) {
  if (!fadeTakesRequest()) return false;
  setPreviousScene(target);
  return fadeOutTo(loading);
}
