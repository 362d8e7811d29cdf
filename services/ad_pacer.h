// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene-facing side of the ads. It knows how much of the bottom of the screen the banner
// takes, paces the interstitials (none for the first few calls of the app's life), waits for
// one with a time-out on real time and continues the scene, once, through the continuation the
// scene handed it. With "ads=none" (the default) it keeps no banner space, makes no ad slots
// and never has an interstitial.

#include <array>
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/time/routine.h"
#include "frame/banner_space.h"

class AdSlots;

class AdPacer : public eng::Component, public BannerSpace {
 public:
  /// Preference: how many times a scene has asked for an interstitial, over the app's life.
  static constexpr const char* kInterstitialCallsKey = "prefKeyHowManyCallInterstitial";
  /// The call counter value from which interstitials are shown.
  static constexpr int kInterstitialFromCall = 5;
  /// Waits before loading again after successive failures, seconds; the last one repeats.
  static constexpr std::array<float, 5> kRetryDelays = {1, 5, 20, 40, 60};
  /// Seconds after the ad slots are made before the first interstitial is loaded.
  static constexpr float kFirstLoadDelay = 10;
  /// Real seconds before an interstitial is asked for, and then for it to open.
  static constexpr float kLeadInSeconds = 1, kOpenTimeOutSeconds = 1;

  bool interstitialOpen = false;
  int retryDelayIndex = 0;
  float bannerHeightInPixels = 0;
  float bannerMarginPixels = 0;
  float safeAreaOffsetPixels = 0;
  bool bannerHeightChanged = true;
  static void describe(eng::Schema<AdPacer>& s);
  /// The persistent ad pacer, made from its template by the first scene that asks.
  static AdPacer* findOrMake();
  void awake() override;
  void start() override;

  float reservedPixels() const override;
  bool takeChange() override;

  bool IsReadyInterstitial() const;
  /// Runs the interstitial routine for `owner`'s scene: `onOpen` is called as the ad opens and
  /// `then` once, when it ends or its wait times out, unless `owner` has gone by then.
  void callInterstitialAd(eng::Component* owner, std::function<void()> onOpen, std::function<void()> then);
  void showBanner();
  void hideBanner();
  void loadInterstitial();

  void onInterstitialLoaded();
  void onInterstitialOpened();
  void onInterstitialFailed();
  void onInterstitialClosed();
  /// Ends the ad and continues the scene that asked for it; a second end finds nothing to do.
  void endAd();

  AdSlots* slots() const;

 private:
  eng::Routine interstitialRoutine();
  /// The scene waiting for the interstitial, and how it goes on.
  eng::Component* waitingScene_ = nullptr;
  std::function<void()> onOpen_;
  std::function<void()> then_;
  eng::Routine openTimeOut(float seconds);
};
