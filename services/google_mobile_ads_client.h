// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene-facing side of the ads. This build shows no ads: the client gives the banner's
// space from the display density so every scene lays out as it will with a real banner,
// draws a plain strip where the banner goes, and never has an interstitial ready.

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/ui/screen_overlay.h"

class GoogleMobileAdsClient : public eng::Component, public eng::ScreenOverlay {
 public:
  /// The title shows its test-mode switch; off in the shipped game.
  static inline bool isTestModeEnabled = false;
  static inline bool isTestMode = false;

  float bannerHeightInPixels = 0;
  float bannerMarginPixels = 0;
  float safeAreaOffsetPixels = 0;
  bool isChangeBannerHeightInPixels = true;
  bool isBannerShown = true;
  std::function<void()> StartAdCallBackAction;
  std::function<void()> EndAdCallBackAction;

  static void describe(eng::Schema<GoogleMobileAdsClient>& s);
  void awake() override;
  void drawOverlay(eng::Renderer& renderer) override;

  bool IsReadyInterstitial() const { return false; }
  /// Without an interstitial the ad routine ends at once.
  void callInterstitialAd();
  void ShowBanner() { isBannerShown = true; }
  void HideBanner() { isBannerShown = false; }
  void loadInterstitialAd();
};
