// SPDX-License-Identifier: GPL-3.0-or-later
// Scene switching on AndroidInfo: where the player came from is kept in "FROMSCENENO", most
// switches fade to white through the persistent fade manager.

#include "app/android_info.h"

#include <algorithm>
#include <array>

#include "app/fade_manager.h"
#include "catalog/app_define.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace {
// Every fading switch takes 0.3 s out and 0.3 s in.
constexpr float kFadeInterval = 0.6f;
constexpr const char* kFromSceneKey = "FROMSCENENO";

std::string activeSceneName() { return eng::runtime().scenes.activeName(); }

/// The scenes a stored previous scene may send the loading scene on to: every scene but the
/// loading scene itself.
constexpr std::array<const char*, 6> kScenesToContinueTo = {
    AppDefine::Scene_Title, AppDefine::Scene_Choice, AppDefine::Scene_Factory,
    AppDefine::Scene_Launch, AppDefine::Scene_Game, AppDefine::Scene_Book};

bool canContinueTo(const std::string& scene) {
  return std::find(kScenesToContinueTo.begin(), kScenesToContinueTo.end(), scene) != kScenesToContinueTo.end();
}

void fadeTo(const std::string& scene) {
  if (FadeManager* fade = FadeManager::Instance()) {
    fade->LoadLevel(scene, kFadeInterval);
  } else {
    // Without its fade manager the switch still happens, only without the white fade.
    eng::runtime().scenes.load(scene);
  }
}
}  // namespace

std::string AndroidInfo::getFromSceneNo() { return getPPstring(kFromSceneKey, AppDefine::Scene_Title); }

void AndroidInfo::setFromSceneNo(const std::string& scene) { setPPstring(kFromSceneKey, scene); }

bool AndroidInfo::goScene(const std::string& sceneNo) {
  setFromSceneNo(activeSceneName());
  fadeTo(sceneNo);
  return true;
}

bool AndroidInfo::goScene2(const std::string& sceneNoDef) {
  std::string target = getFromSceneNo();
  // A damaged preference can name no scene at all, or the loading scene itself; either would
  // leave the loading screen waiting for ever.
  if (!canContinueTo(target)) {
    if (!target.empty()) eng::logWarning("stored previous scene \"", target, "\" is no scene; going to ", sceneNoDef);
    target = sceneNoDef;
  }
  setFromSceneNo(target);
  fadeTo(target);
  return true;
}

bool AndroidInfo::goSceneDirect(const std::string& sceneNo) {
  setFromSceneNo(activeSceneName());
  eng::runtime().scenes.load(sceneNo);
  return true;
}

bool AndroidInfo::goSceneNoSave(const std::string& sceneNo) {
  eng::runtime().scenes.load(sceneNo);
  return true;
}

bool AndroidInfo::goSceneForceArgSave(const std::string& sceneNo, const std::string& LoadScene) {
  setFromSceneNo(sceneNo);
  fadeTo(LoadScene);
  return true;
}
