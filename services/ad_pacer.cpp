// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ad_pacer.h"

#include "base/platform_facts.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loader.h"
#include "services/remote_settings.h"
#include "services/ad_slots.h"
#include "services/service_settings.h"

namespace {
// Banner height and margin in density-independent pixels, phone and tablet.
constexpr float kBannerDp = 50, kTabletBannerDp = 90;
constexpr float kMarginDp = 15, kTabletMarginDp = 20;
constexpr const char* kManagerName = "AdSlots";
constexpr const char* kPacerName = "AdPacer";
}  // namespace

void AdPacer::describe(eng::Schema<AdPacer>& s) {
  s.field("bannerHeightInPixels", &AdPacer::bannerHeightInPixels)
      .field("bannerMarginPixels", &AdPacer::bannerMarginPixels)
      .field("isChangeBannerHeightInPixels", &AdPacer::isChangeBannerHeightInPixels);
}
PLOMET_COMPONENT(AdPacer);

AdPacer* AdPacer::findOrMake() {
  eng::Runtime* rt = eng::Runtime::current();
  if (!rt) return nullptr;
  eng::Node* node = rt->scenes.find(kPacerName);
  if (!node) {
    node = eng::instantiateTemplate({kPacerName}, nullptr);
    if (node) node->setName(kPacerName);
  }
  return node ? node->getComponent<AdPacer>() : nullptr;
}

float AdPacer::reservedPixels() const {
  return safeAreaOffsetPixels + bannerMarginPixels + bannerHeightInPixels;
}

bool AdPacer::takeChange() {
  const bool changed = isChangeBannerHeightInPixels;
  isChangeBannerHeightInPixels = false;
  return changed;
}

void AdPacer::awake() {
  eng::Runtime& rt = eng::runtime();
  rt.scenes.markPersistent(node()->root());
  float scale = PlatformFacts::screenScale();
  bool tablet = PlatformFacts::isTablet();
  // Without ads the scenes use the whole screen: no banner, no margin above it.
  if (ServiceSettings::current().ads != ServiceSettings::Ads::none) {
    bannerHeightInPixels = scale * (tablet ? kTabletBannerDp : kBannerDp);
    bannerMarginPixels = scale * (tablet ? kTabletMarginDp : kMarginDp);
  }
  if (rt.platform && rt.platform->safeArea.bottom > 0) safeAreaOffsetPixels = rt.platform->safeArea.bottom;
  isChangeBannerHeightInPixels = true;
  int w = rt.renderer ? rt.renderer->width() : 0, h = rt.renderer ? rt.renderer->height() : 0;
  eng::logInfo("■ Display Info");
  eng::logInfo("Screensize: ", w, ",", h);
  if (rt.platform) {
    const eng::SafeArea& a = rt.platform->safeArea;
    eng::logInfo("SafeArea: ", a.left, ",", a.right, ",", a.top, ",", a.bottom);
  }
  eng::logInfo("screenScale: ", scale);
  eng::logInfo("DefaultBannerHeightInPixels: ", bannerHeightInPixels);
  eng::logInfo("bannerMarginPixels: ", bannerMarginPixels);
  eng::logInfo("safeAreaOffsetPixels: ", safeAreaOffsetPixels);
}

void AdPacer::start() {
  if (ServiceSettings::current().ads == ServiceSettings::Ads::none) return;
  if (eng::runtime().scenes.find(kManagerName)) return;
  eng::Node* made = eng::instantiatePersistentTemplate({kManagerName});
  if (!made) return;
  made->setName(kManagerName);
  eng::runtime().routines.delayedCall(this, kFirstLoadDelay, [this] { loadInterstitialAd(); });
}

AdSlots* AdPacer::manager() const {
  eng::Node* n = eng::runtime().scenes.find(kManagerName);
  return n ? n->getComponent<AdSlots>() : nullptr;
}

bool AdPacer::IsReadyInterstitial() const {
  const AdSlots* m = manager();
  return m && m->IsReadyInterstitial();
}

void AdPacer::ShowBanner() {
  if (AdSlots* m = manager()) m->ShowBanner();
}

void AdPacer::HideBanner() {
  if (AdSlots* m = manager()) m->HideBanner();
}

void AdPacer::loadInterstitialAd() {
  if (AdSlots* m = manager()) m->LoadInterstitial();
  else eng::logInfo("GoogleMobileAdsClient 広告マネージャーがいないのでスキップ");
}

void AdPacer::callInterstitialAd(eng::Component* owner, std::function<void()> onOpen,
                                 std::function<void()> then) {
  waitingScene_ = owner;
  onOpen_ = std::move(onOpen);
  then_ = std::move(then);
  eng::runtime().routines.start(this, interstitialRoutine());
}

eng::Routine AdPacer::interstitialRoutine() {
  co_await eng::waitRealSeconds(kLeadInSeconds);
  eng::runtime().routines.start(this, WaitTimeOut(kOpenTimeOutSeconds));
  eng::PreferenceStore* prefs = eng::runtime().preferences;
  const int counter = (prefs ? prefs->getInt(prefKeyHowManyCallInterstitial, 0) : 0) + 1;
  eng::logInfo("GoogleMobileAdsClient howManyCallInterstitial:", counter);
  if (counter >= DispInterstitialCount) {
    eng::logInfo("GoogleMobileAdsClient 広告を呼び出し");
    if (AdSlots* m = manager()) {
      if (onOpen_ && waitingScene_ && eng::Runtime::isAlive(waitingScene_)) onOpen_();
      m->ShowInterstitial();
    } else {
      eng::logInfo("GoogleMobileAdsClient 広告マネージャーがいないのでスキップ");
    }
  } else {
    eng::logInfo("GoogleMobileAdsClient 広告の呼び出しをスキップ");
  }
  // The counter is never reset: only the first calls of the app's life are spared an ad.
  if (prefs) {
    prefs->setInt(prefKeyHowManyCallInterstitial, counter);
    prefs->save();
  }
}

eng::Routine AdPacer::WaitTimeOut(float waitTime) {
  co_await eng::waitRealSeconds(waitTime);
  if (!isOpenAdmob) {
    eng::logInfo("GoogleMobileAdsClient WaitTimeOut");
    EndAd();
  }
}

void AdPacer::EndAd() {
  eng::logInfo("GoogleMobileAdsClient EndAd");
  isOpenAdmob = false;
  // The ad's close and its time-out may both end it: the scene goes on once, and only while
  // it is still there.
  std::function<void()> then = std::move(then_);
  const bool sceneAlive = waitingScene_ && eng::Runtime::isAlive(waitingScene_);
  waitingScene_ = nullptr;
  then_ = nullptr;
  onOpen_ = nullptr;
  if (then && sceneAlive) then();
}

void AdPacer::AdmobInterstitialOnAdLoaded() { eng::logInfo("GoogleMobileAdsClient AdmobInterstitialOnAdLoaded"); }

void AdPacer::AdmobInterstitialOnAdOpening() {
  eng::logInfo("GoogleMobileAdsClient AdmobInterstitialOnAdOpening");
  isOpenAdmob = true;
}

void AdPacer::AdmobInterstitialOnAdFailedToLoad() {
  eng::logInfo("GoogleMobileAdsClient AdmobInterstitialOnAdFailedToLoad");
  const int last = static_cast<int>(delayedCallTimeTable.size()) - 1;
  if (delayedCallTimeTableIndex > last) delayedCallTimeTableIndex = last;
  eng::runtime().routines.delayedCall(this, delayedCallTimeTable[delayedCallTimeTableIndex],
                                      [this] { loadInterstitialAd(); });
  ++delayedCallTimeTableIndex;
}

void AdPacer::AdmobInterstitialOnAdClosed() {
  eng::logInfo("GoogleMobileAdsClient AdmobInterstitialOnAdClosed");
  EndAd();
  const auto retry = RemoteSettings::values().Interstitial_retryInterval;
  eng::runtime().routines.delayedCall(this, static_cast<float>(retry), [this] { loadInterstitialAd(); });
}
