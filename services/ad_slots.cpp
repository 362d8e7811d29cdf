// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ad_slots.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/runtime/resources.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "services/remote_settings.h"
#include "services/ad_pacer.h"
#include "services/house_ad_provider.h"
#include "services/service_settings.h"

namespace {
constexpr const char* kClientName = "AdPacer";
// The house ads that come with the game, under the assets.
constexpr const char* kInstalledHouseAds = "ads";

AdPacer* findClient() {
  eng::Node* n = eng::runtime().scenes.find(kClientName);
  return n ? n->getComponent<AdPacer>() : nullptr;
}

std::unique_ptr<AdProvider> providerOfTheSettings() {
  const ServiceSettings& settings = ServiceSettings::current();
  if (settings.ads != ServiceSettings::Ads::house) return nullptr;
  std::filesystem::path folder = settings.adsDir;
  if (folder.empty() && eng::runtime().resources) folder = eng::runtime().resources->assets() / kInstalledHouseAds;
  return std::make_unique<HouseAdProvider>(folder);
}
}  // namespace

void AdSlots::describe(eng::Schema<AdSlots>&) {}
PLOMET_COMPONENT(AdSlots);

void AdSlots::awake() {
  eng::runtime().scenes.markPersistent(node()->root());
  if (!provider) provider = providerOfTheSettings();
}

void AdSlots::start() { requestBanner(); }

void AdSlots::requestBanner() {
  if (!provider) return;
  eng::Runtime& rt = eng::runtime();
  float width = rt.renderer ? static_cast<float>(rt.renderer->width()) : 0;
  float density = 1;
  if (rt.platform) {
    const float safeWidth = width - rt.platform->safeArea.left - rt.platform->safeArea.right;
    if (safeWidth > 0) width = safeWidth;
    density = rt.platform->density > 0 ? rt.platform->density : 1;
  }
  const bool adaptive = RemoteSettings::values().AdaptiveBanner_on;
  provider->loadBanner(static_cast<int>(width / density), adaptive, [this](float h) { bannerLoaded(h); });
}

void AdSlots::bannerLoaded(float heightPixels) {
  eng::logInfo("GoogleMobileAdsManager BannerHandleAdLoaded event received");
  AdPacer* client = findClient();
  // The space kept for the banner only grows, so the layout never jumps back.
  if (client && heightPixels > client->bannerHeightInPixels) {
    client->bannerHeightInPixels = heightPixels;
    client->isChangeBannerHeightInPixels = true;
  }
}

bool AdSlots::ShowInterstitial() {
  if (!IsReadyInterstitial()) {
    eng::logInfo("GoogleMobileAdsManager 広告の準備ができていないので終了");
    return false;
  }
  eng::logInfo("GoogleMobileAdsManager 広告を表示");
  AdProvider::InterstitialEvents events;
  events.failedToShow = [this](const std::string& message) {
    eng::logInfo("GoogleMobileAdsManager InterstitialHandleOnAdFailedToLoad event received with message: ", message);
    hasInterstitial = false;
    InterstitialHandleOnAdFailedToLoadOnMainThreadFlag = true;
  };
  events.opened = [this] {
    eng::logInfo("GoogleMobileAdsManager InterstitialHandleOnAdOpening event received");
    InterstitialHandleOnAdOpeningOnMainThreadFlag = true;
  };
  events.closed = [this] {
    eng::logInfo("GoogleMobileAdsManager InterstitialHandleOnAdClosed event received");
    hasInterstitial = false;
    InterstitialHandleOnAdClosedOnMainThreadFlag = true;
  };
  provider->showInterstitial(std::move(events));
  return true;
}

void AdSlots::LoadInterstitial() {
  if (!provider) return;
  provider->destroyInterstitial();
  hasInterstitial = false;
  provider->loadInterstitial([this](bool ok, const std::string& info) {
    if (!ok) {
      // No retry from here: the next try comes after an ad has been shown and closed.
      eng::logError("interstitial ad failed to load an ad with error : ", info);
      return;
    }
    eng::logInfo("Interstitial ad loaded with response : ", info);
    hasInterstitial = true;
    InterstitialHandleOnAdLoadedOnMainThreadFlag = true;
    eng::logInfo("GoogleMobileAdsManager Load Interstitial: ", info);
  });
}

void AdSlots::update() {
  if (provider) provider->update();
  serveFlags();
}

void AdSlots::serveFlags() {
  AdPacer* client = findClient();
  if (InterstitialHandleOnAdLoadedOnMainThreadFlag.exchange(false) && client) client->AdmobInterstitialOnAdLoaded();
  if (InterstitialHandleOnAdOpeningOnMainThreadFlag.exchange(false) && client) client->AdmobInterstitialOnAdOpening();
  if (InterstitialHandleOnAdFailedToLoadOnMainThreadFlag.exchange(false) && client) {
    client->AdmobInterstitialOnAdFailedToLoad();
  }
  if (InterstitialHandleOnAdClosedOnMainThreadFlag.exchange(false) && client) client->AdmobInterstitialOnAdClosed();
}

void AdSlots::onDestroy() {
  eng::logInfo("OnDestroy");
  if (!provider) return;
  provider->destroyBanner();
  provider->destroyInterstitial();
}

void AdSlots::drawOverlay(eng::Renderer& renderer) {
  if (provider) provider->draw(renderer);
}
