// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/s99_loading.h"

#include "app/android_info.h"
#include "catalog/app_define.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "services/google_mobile_ads_client.h"

// Runs the loading screen: shows the loading text, starts the common controller with the back key
// off, then either calls an interstitial ad that is ready or moves on to the title after a delay.
void s99Loading::describe(eng::Schema<s99Loading>& s) {
  describeCommon(s);
  s.field("textLoading", &s99Loading::textLoading);
  s.message("goScene", &s99Loading::goScene);
}
PLOMET_COMPONENT(s99Loading);

void s99Loading::awake() {
  if (textLoading) textLoading->setActive(true);
}

void s99Loading::start() {
  controllerStart({.bgmNo = AppDefine::Bgm_Loading, .backKey = false});
  if (googleMobileAdsClient && googleMobileAdsClient->IsReadyInterstitial()) {
    // Both callbacks are set before the ad is called, so they are in place however soon it reports
    // back.
    googleMobileAdsClient->StartAdCallBackAction = [this] { StartAdCallBack(); };
    googleMobileAdsClient->EndAdCallBackAction = [this] { EndAdCallBack(); };
    googleMobileAdsClient->callInterstitialAd();
  } else {
    eng::runtime().routines.delayedCall(this, kContinueDelay, [this] { goScene(); });
  }
}

// Also reachable as a scene message, not only from the delayed call.
void s99Loading::goScene() { isUpdateDisable = AndroidInfo::goScene2(AppDefine::Scene_Title); }

void s99Loading::StartAdCallBack() {
  if (textLoading) textLoading->setActive(false);
}
