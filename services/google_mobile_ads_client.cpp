// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/google_mobile_ads_client.h"

#include "app/platform_utility.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

namespace {
// Banner height and margin in density-independent pixels, phone and tablet.
constexpr float kBannerDp = 50, kTabletBannerDp = 90;
constexpr float kMarginDp = 15, kTabletMarginDp = 20;
const eng::Color kStripColor{0.16f, 0.16f, 0.2f, 1};
}  // namespace

void GoogleMobileAdsClient::describe(eng::Schema<GoogleMobileAdsClient>& s) {
  s.field("bannerHeightInPixels", &GoogleMobileAdsClient::bannerHeightInPixels)
      .field("bannerMarginPixels", &GoogleMobileAdsClient::bannerMarginPixels)
      .field("isChangeBannerHeightInPixels", &GoogleMobileAdsClient::isChangeBannerHeightInPixels);
}
PLOMET_COMPONENT(GoogleMobileAdsClient);

// Works the banner's size out in real pixels, so it follows the screen's density: at a scale of 2
// a phone gets a height of 100 and a margin of 30, a tablet 180 and 40.
void GoogleMobileAdsClient::awake() {
  eng::Runtime& rt = eng::runtime();
  rt.scenes.markPersistent(node()->root());
  float scale = PlatformUtility::ScreenScale();
  bool tablet = PlatformUtility::IsTablet();
  bannerHeightInPixels = scale * (tablet ? kTabletBannerDp : kBannerDp);
  bannerMarginPixels = scale * (tablet ? kTabletMarginDp : kMarginDp);
  // Without a platform, or without an inset at the bottom, the offset keeps its default of 0.
  if (rt.platform && rt.platform->safeArea.bottom > 0) safeAreaOffsetPixels = rt.platform->safeArea.bottom;
  isChangeBannerHeightInPixels = true;
  int w = rt.renderer ? rt.renderer->width() : 0, h = rt.renderer ? rt.renderer->height() : 0;
  eng::logInfo("■ Display Info");
  eng::logInfo("Screensize: ", w, ",", h);
  eng::logInfo("ScreenScale: ", scale);
  eng::logInfo("DefaultBannerHeightInPixels: ", bannerHeightInPixels);
  eng::logInfo("bannerMarginPixels: ", bannerMarginPixels);
  eng::logInfo("safeAreaOffsetPixels: ", safeAreaOffsetPixels);
}

// The strip sits on top of the bottom safe area: with a height of 1080, an offset of 40 and a
// banner of 100 it runs from 940 to 1040. Test mode hides the strip but leaves the sizes as they
// are.
void GoogleMobileAdsClient::drawOverlay(eng::Renderer& renderer) {
  if (!isBannerShown || isTestMode) return;
  float w = static_cast<float>(renderer.width()), h = static_cast<float>(renderer.height());
  float bottom = h - safeAreaOffsetPixels, top = bottom - bannerHeightInPixels;
  eng::ScreenVertex quad[4] = {{{0, top}, {0, 0}, kStripColor}, {{w, top}, {1, 0}, kStripColor},
                               {{w, bottom}, {1, 1}, kStripColor}, {{0, bottom}, {0, 1}, kStripColor}};
  renderer.drawQuad(nullptr, quad);
}

// Both callbacks run before this returns, start first, so a caller waiting for the end is not left
// hanging. Either may be unset.
void GoogleMobileAdsClient::callInterstitialAd() {
  if (StartAdCallBackAction) StartAdCallBackAction();
  if (EndAdCallBackAction) EndAdCallBackAction();
}

// Only logs; IsReadyInterstitial() stays false afterwards.
void GoogleMobileAdsClient::loadInterstitialAd() {
  eng::logInfo("GoogleMobileAdsClient 広告マネージャーがいないのでスキップ");
}
