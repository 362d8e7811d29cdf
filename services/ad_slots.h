// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The network-facing side of the ads: it owns the banner and the interstitial of the ad
// provider, takes the provider's events (which may come from another thread) as flags, and
// hands them to the ad pacer once a frame on the main thread.

#include <atomic>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/ui/screen_overlay.h"
#include "services/ad_provider.h"

class AdSlots : public eng::Component, public eng::ScreenOverlay {
 public:
  /// The banner and interstitial live in the provider; null until the slots wake.
  std::unique_ptr<AdProvider> provider;
  /// An interstitial is loaded and held.
  bool hasInterstitial = false;

  /// Events of the interstitial waiting to be handed to the pacer on the main thread.
  std::atomic<bool> loadedPending{false};
  std::atomic<bool> openedPending{false};
  std::atomic<bool> failedPending{false};
  std::atomic<bool> closedPending{false};

  static void describe(eng::Schema<AdSlots>& s);
  /// Takes the provider of the "ads" setting unless one has been given already.
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;
  void drawOverlay(eng::Renderer& renderer) override;

  bool interstitialReady() const { return provider && hasInterstitial && provider->canShowInterstitial(); }
  /// Shows the held interstitial; false (and nothing shown) when none can be shown.
  bool showInterstitial();
  /// Drops any held interstitial and loads a new one.
  void loadInterstitial();
  void showBanner() { if (provider) provider->showBanner(true); }
  void hideBanner() { if (provider) provider->showBanner(false); }

 private:
  void requestBanner();
  void bannerLoaded(float heightPixels);
  void serveFlags();
};
