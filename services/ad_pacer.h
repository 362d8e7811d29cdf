// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene-facing side of the ads. It knows how much of the bottom of the screen the banner
// takes, paces the interstitials (none for the first few calls of the app's life), waits for
// one with a time-out on real time and continues the scene when it is over. With "ads=none"
// (the default) it keeps no banner space, makes no ad manager and never has an interstitial.

#include <array>
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/time/routine.h"

class AdSlots;

class AdPacer : public eng::Component {
 public:
  /// The title shows its test-mode switch (never in the shipped game).
  static inline bool isTestModeEnabled = false;
  /// Test mode is on: the banner is hidden and debug displays show.
  static inline bool isTestMode = false;

  static constexpr const char* prefKeyHowManyCallInterstitial = "prefKeyHowManyCallInterstitial";
  /// The call counter value from which interstitials are shown.
  static constexpr int DispInterstitialCount = 5;
  /// Waits before loading again after successive failures, seconds; the last one repeats.
  static constexpr std::array<float, 5> delayedCallTimeTable = {1, 5, 20, 40, 60};
  /// Seconds after the manager is made before the first interstitial is loaded.
  static constexpr float kFirstLoadDelay = 10;
  /// Real seconds before an interstitial is asked for, and then for it to open.
  static constexpr float kLeadInSeconds = 1, kOpenTimeOutSeconds = 1;

  bool isOpenAdmob = false;
  int delayedCallTimeTableIndex = 0;
  float bannerHeightInPixels = 0;
  float bannerMarginPixels = 0;
  float safeAreaOffsetPixels = 0;
  bool isChangeBannerHeightInPixels = true;
  std::function<void()> StartAdCallBackAction;
  std::function<void()> EndAdCallBackAction;

  static void describe(eng::Schema<AdPacer>& s);
  void awake() override;
  void start() override;

  bool IsReadyInterstitial() const;
  /// Runs the interstitial routine; the scene goes on when EndAd() comes.
  void callInterstitialAd();
  void ShowBanner();
  void HideBanner();
  void loadInterstitialAd();

  void AdmobInterstitialOnAdLoaded();
  void AdmobInterstitialOnAdOpening();
  void AdmobInterstitialOnAdFailedToLoad();
  void AdmobInterstitialOnAdClosed();
  /// Ends the ad: continues the loading scene (or restarts the game) through "Controller".
  void EndAd();

  AdSlots* manager() const;

 private:
  eng::Routine interstitialRoutine();
  eng::Routine WaitTimeOut(float waitTime);
};
