// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/loading_scene.h"

#include "base/scene_names.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "frame/scene_flow.h"
#include "services/ad_pacer.h"

// Leaves the loading screen by one door: the delayed call, the advert's second callback and the
// "goScene" message all end in goScene(), which fades to the stored scene.
void LoadingScene::describe(eng::Schema<LoadingScene>& s) {
  describeCommon(s);
  s.field("loadingText", &LoadingScene::loadingText);
  s.message("goScene", &LoadingScene::goScene);
}
PLOMET_COMPONENT(LoadingScene);

void LoadingScene::awake() {
  if (loadingText) loadingText->setActive(true);
}

void LoadingScene::start() {
  controllerStart({.bgmNo = MusicNumbers::kLoading, .backKey = false});
  AdPacer* ads = AdPacer::findOrMake();
  if (ads && ads->IsReadyInterstitial()) {
    ads->callInterstitialAd(this, [this] { adShown(); }, [this] { goScene(); });
  } else {
    eng::runtime().routines.delayedCall(this, kContinueDelay, [this] { goScene(); });
  }
}

void LoadingScene::goScene() {
  // More than one caller may arrive here; once fadeToPrevious has returned true, the flag stops a
  // second fade from starting.
  if (isUpdateDisable) return;
  isUpdateDisable = SceneFlow::fadeToPrevious(SceneNames::kTitle);
}

void LoadingScene::adShown() {
  if (loadingText) loadingText->setActive(false);
}
