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
// Each name serves both as the template's key and as the name of the node made from it, which is
// how later lookups find it.
constexpr const char* kManagerName = "AdSlots";
constexpr const char* kPacerName = "AdPacer";
}  // namespace

void AdPacer::describe(eng::Schema<AdPacer>& s) {
  s.field("bannerHeightInPixels", &AdPacer::bannerHeightInPixels)
      .field("bannerMarginPixels", &AdPacer::bannerMarginPixels)
      .field("bannerHeightChanged", &AdPacer::bannerHeightChanged);
}
PLOMET_COMPONENT(AdPacer);

// Looks for the node by name before making one, so scenes share a single pacer. Returns null
// without a runtime, when the template yields no node, or when the node has no AdPacer.
AdPacer* AdPacer::findOrMake() {
  eng::Runtime* rt = eng::Runtime::current();
  if (!rt) return nullptr;
  eng::Node* node = rt->scenes.find(kPacerName);
  if (!node) {
    node = eng::instantiateTemplate({kPacerName}, nullptr);
    // Without this name the next call could miss the node and make a second pacer.
    if (node) node->setName(kPacerName);
  }
  return node ? node->getComponent<AdPacer>() : nullptr;
}

// For a phone at scale 2 with a 30 px bottom inset this is 30 + 30 + 100 = 160 px. Without ads
// only the inset remains.
float AdPacer::reservedPixels() const {
  return safeAreaOffsetPixels + bannerMarginPixels + bannerHeightInPixels;
}

// Reading clears the flag, so a change is reported to one caller only; a second reader would miss
// it.
bool AdPacer::takeChange() {
  const bool changed = bannerHeightChanged;
  bannerHeightChanged = false;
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
  // The inset counts even when there are no ads, because it belongs to the screen and not to the
  // banner.
  if (rt.platform && rt.platform->safeArea.bottom > 0) safeAreaOffsetPixels = rt.platform->safeArea.bottom;
  bannerHeightChanged = true;
  int w = rt.renderer ? rt.renderer->width() : 0, h = rt.renderer ? rt.renderer->height() : 0;
  eng::logInfo("ad pacer: screen ", w, " x ", h);
  if (rt.platform) {
    const eng::SafeArea& a = rt.platform->safeArea;
    eng::logInfo("ad pacer: safe area left ", a.left, ", right ", a.right, ", top ", a.top, ", bottom ",
                 a.bottom);
  }
  eng::logInfo("ad pacer: screen scale ", scale, ", banner height ", bannerHeightInPixels,
               " px, margin ", bannerMarginPixels, " px, safe area offset ", safeAreaOffsetPixels, " px");
}

void AdPacer::start() {
  if (ServiceSettings::current().ads == ServiceSettings::Ads::none) return;
  // If the slots already exist, their first load was scheduled when they were made, so nothing is
  // repeated here.
  if (eng::runtime().scenes.find(kManagerName)) return;
  eng::Node* made = eng::instantiatePersistentTemplate({kManagerName});
  if (!made) return;
  made->setName(kManagerName);
  eng::runtime().routines.delayedCall(this, kFirstLoadDelay, [this] { loadInterstitial(); });
}

AdSlots* AdPacer::slots() const {
  eng::Node* n = eng::runtime().scenes.find(kManagerName);
  return n ? n->getComponent<AdSlots>() : nullptr;
}

bool AdPacer::IsReadyInterstitial() const {
  const AdSlots* m = slots();
  return m && m->interstitialReady();
}

void AdPacer::showBanner() {
  if (AdSlots* m = slots()) m->showBanner();
}

void AdPacer::hideBanner() {
  if (AdSlots* m = slots()) m->hideBanner();
}

void AdPacer::loadInterstitial() {
  if (AdSlots* m = slots()) m->loadInterstitial();
  else eng::logInfo("ad pacer: no ad slots, no interstitial loaded");
}

// Stores the scene and its callbacks, then leaves the rest to interstitialRoutine. There is one
// set of these fields, so a call made while another is waiting replaces the earlier scene and its
// continuation.
void AdPacer::callInterstitialAd(eng::Component* owner, std::function<void()> onOpen,
                                 std::function<void()> then) {
  waitingScene_ = owner;
  onOpen_ = std::move(onOpen);
  then_ = std::move(then);
  eng::runtime().routines.start(this, interstitialRoutine());
}

eng::Routine AdPacer::interstitialRoutine() {
  co_await eng::waitRealSeconds(kLeadInSeconds);
  // Started before the counter is checked, so the scene also goes on when no ad is shown: too few
  // calls, no slots, or nothing ready. It then continues about 2 real seconds after the call, 1 of
  // lead-in and 1 of time-out.
  eng::runtime().routines.start(this, openTimeOut(kOpenTimeOutSeconds));
  eng::PreferenceStore* prefs = eng::runtime().preferences;
  // A stored 3 becomes 4 and shows no ad; a stored 4 becomes 5 and does. Without a preference
  // store the count is 1 on each call, so no ad is shown.
  const int counter = (prefs ? prefs->getInt(kInterstitialCallsKey, 0) : 0) + 1;
  eng::logInfo("ad pacer: interstitial call ", counter);
  if (counter >= kInterstitialFromCall) {
    eng::logInfo("ad pacer: showing the interstitial");
    if (AdSlots* m = slots()) {
      // Runs before the show request, while the opened event arrives later through the slots'
      // flags. The owner may have been destroyed during the lead-in, hence the check.
      if (onOpen_ && waitingScene_ && eng::Runtime::isAlive(waitingScene_)) onOpen_();
      m->showInterstitial();
    } else {
      eng::logInfo("ad pacer: no ad slots, no interstitial shown");
    }
  } else {
    eng::logInfo("ad pacer: too early in the app's life for an interstitial");
  }
  // The counter is never reset: only the first calls of the app's life are spared an ad.
  if (prefs) {
    prefs->setInt(kInterstitialCallsKey, counter);
    prefs->save();
  }
}

eng::Routine AdPacer::openTimeOut(float seconds) {
  co_await eng::waitRealSeconds(seconds);
  // An open ad is left alone here; its close event will end it.
  if (!interstitialOpen) {
    eng::logInfo("ad pacer: the interstitial did not open in time");
    endAd();
  }
}

void AdPacer::endAd() {
  eng::logInfo("ad pacer: the interstitial ended");
  interstitialOpen = false;
  // The ad's close and its time-out may both end it: the scene goes on once, and only while
  // it is still there.
  std::function<void()> then = std::move(then_);
  const bool sceneAlive = waitingScene_ && eng::Runtime::isAlive(waitingScene_);
  // The fields are cleared before the continuation runs from its local copy. It may therefore call
  // callInterstitialAd again without having its new values wiped afterwards.
  waitingScene_ = nullptr;
  then_ = nullptr;
  onOpen_ = nullptr;
  if (then && sceneAlive) then();
}

void AdPacer::onInterstitialLoaded() { eng::logInfo("ad pacer: interstitial loaded"); }

void AdPacer::onInterstitialOpened() {
  eng::logInfo("ad pacer: interstitial opened");
  // This is what stops openTimeOut from continuing the scene underneath the ad.
  interstitialOpen = true;
}

// Reached when a held ad fails to show, not when a load fails. It only schedules another load;
// continuing the waiting scene is left to the time-out.
void AdPacer::onInterstitialFailed() {
  eng::logInfo("ad pacer: interstitial failed");
  const int last = static_cast<int>(kRetryDelays.size()) - 1;
  // Successive waits are 1, 5, 20, 40 and 60 s. The index then stands at 5, past the end, and is
  // pulled back to 4, so 60 s repeats.
  if (retryDelayIndex > last) retryDelayIndex = last;
  eng::runtime().routines.delayedCall(this, kRetryDelays[retryDelayIndex],
                                      [this] { loadInterstitial(); });
  ++retryDelayIndex;
}

void AdPacer::onInterstitialClosed() {
  eng::logInfo("ad pacer: interstitial closed");
  // The scene continues first; the next load follows after the delay from the remote settings.
  endAd();
  const auto retry = RemoteSettings::values().interstitialRetrySeconds;
  eng::runtime().routines.delayedCall(this, static_cast<float>(retry), [this] { loadInterstitial(); });
}
