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
// Sits between an ad provider and the ad pacer. awake chooses the provider, and start then asks it
// for a banner, whose height goes directly to the pacer. Interstitial callbacks do not call the
// pacer; they raise atomic flags, which update passes on through serveFlags. The pacer is looked
// up by node name each time, and without a provider nothing is requested, shown or drawn.
constexpr const char* kPacerName = "AdPacer";
// The house ads that come with the game, under the assets.
constexpr const char* kInstalledHouseAds = "ads";

AdPacer* findPacer() {
  eng::Node* n = eng::runtime().scenes.find(kPacerName);
  return n ? n->getComponent<AdPacer>() : nullptr;
}

// Gives null for any setting but house, which leaves the slots idle. A folder named in the
// settings wins over the one installed with the assets.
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
    // The banner must fit between the side insets. If they leave no width, the full screen width
    // stays in use.
    const float safeWidth = width - rt.platform->safeArea.left - rt.platform->safeArea.right;
    if (safeWidth > 0) width = safeWidth;
    // A density that is not positive would break the division below, so 1 stands in.
    density = rt.platform->density > 0 ? rt.platform->density : 1;
  }
  const bool adaptive = RemoteSettings::values().adaptiveBanner;
  // The provider expects density-independent pixels: 1080 px at density 3 is passed as 360.
  provider->loadBanner(static_cast<int>(width / density), adaptive, [this](float h) { bannerLoaded(h); });
}

void AdSlots::bannerLoaded(float heightPixels) {
  eng::logInfo("ad slots: banner loaded, ", heightPixels, " px high");
  AdPacer* pacer = findPacer();
  // The space kept for the banner only grows, so the layout never jumps back.
  if (pacer && heightPixels > pacer->bannerHeightInPixels) {
    pacer->bannerHeightInPixels = heightPixels;
    // Makes the pacer's next takeChange return true, so the layout can pick up the larger height.
    pacer->bannerHeightChanged = true;
  }
}

bool AdSlots::showInterstitial() {
  if (!interstitialReady()) {
    eng::logInfo("ad slots: no interstitial ready to show");
    return false;
  }
  eng::logInfo("ad slots: showing the interstitial");
  AdProvider::InterstitialEvents events;
  events.failedToShow = [this](const std::string& message) {
    eng::logInfo("ad slots: the interstitial failed to show: ", message);
    // The held ad is used up, so interstitialReady stays false until another load succeeds.
    hasInterstitial = false;
    failedPending = true;
  };
  events.opened = [this] {
    eng::logInfo("ad slots: the interstitial opened");
    openedPending = true;
  };
  events.closed = [this] {
    eng::logInfo("ad slots: the interstitial closed");
    hasInterstitial = false;
    closedPending = true;
  };
  provider->showInterstitial(std::move(events));
  // True means the request was passed to the provider; whether the ad opened is reported later by
  // its events.
  return true;
}

void AdSlots::loadInterstitial() {
  if (!provider) return;
  // The old ad is released before the new request, and the flag stays false until the callback
  // reports success.
  provider->destroyInterstitial();
  hasInterstitial = false;
  provider->loadInterstitial([this](bool ok, const std::string& info) {
    if (!ok) {
      // No retry from here: the next try comes after an ad has been shown and closed.
      eng::logError("ad slots: the interstitial failed to load: ", info);
      return;
    }
    eng::logInfo("ad slots: interstitial loaded: ", info);
    hasInterstitial = true;
    loadedPending = true;
  });
}

void AdSlots::update() {
  // Runs before serveFlags so that events raised inside the provider's update reach the pacer in
  // the same frame.
  if (provider) provider->update();
  serveFlags();
}

// exchange reads and clears a flag in one step, so an event raised by another thread meanwhile is
// kept for the next frame. It stands before the pacer test, so without a pacer the event is
// dropped, not saved up. Opened is served before closed: an ad that does both within one frame
// still leaves the pacer with interstitialOpen false.
void AdSlots::serveFlags() {
  AdPacer* pacer = findPacer();
  if (loadedPending.exchange(false) && pacer) pacer->onInterstitialLoaded();
  if (openedPending.exchange(false) && pacer) pacer->onInterstitialOpened();
  if (failedPending.exchange(false) && pacer) pacer->onInterstitialFailed();
  if (closedPending.exchange(false) && pacer) pacer->onInterstitialClosed();
}

void AdSlots::onDestroy() {
  if (!provider) return;
  provider->destroyBanner();
  provider->destroyInterstitial();
}

void AdSlots::drawOverlay(eng::Renderer& renderer) {
  if (provider) provider->draw(renderer);
}
