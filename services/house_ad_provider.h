// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ads made of the game's own pictures, from a folder on this machine: banners named banner*
// and full-screen interstitials named interstitial* (SVG or PNG). Nothing goes over the network.
// An interstitial closes on a tap or after a few seconds; the banners take turns.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "services/ad_provider.h"

namespace eng {
class Sprite;
}

class HouseAdProvider : public AdProvider {
 public:
  /// Real seconds an interstitial stays unless tapped away.
  static constexpr double kInterstitialSeconds = 5;
  /// Real seconds each banner picture stays before the next one takes its place.
  static constexpr double kBannerTurnSeconds = 30;
  /// Banner heights in density-independent pixels: the fixed phone size, and the range of the
  /// width-fitted (adaptive) one.
  static constexpr float kFixedBannerDp = 50, kMinAdaptiveDp = 50, kMaxAdaptiveDp = 90;

  explicit HouseAdProvider(const std::filesystem::path& folder);
  ~HouseAdProvider() override;

  void loadBanner(int widthDp, bool adaptive, std::function<void(float heightPixels)> loaded) override;
  void showBanner(bool shown) override { bannerShown_ = shown; }
  void destroyBanner() override;
  void loadInterstitial(std::function<void(bool ok, const std::string& info)> done) override;
  bool canShowInterstitial() const override { return held_ >= 0 && !showing_; }
  void showInterstitial(InterstitialEvents events) override;
  void destroyInterstitial() override;
  void update() override;
  void draw(eng::Renderer& renderer) override;

  bool showingInterstitial() const { return showing_; }
  std::size_t bannerCount() const { return banners_.size(); }
  std::size_t interstitialCount() const { return interstitials_.size(); }

 private:
  void close();

  std::vector<std::shared_ptr<eng::Sprite>> banners_, interstitials_;
  // The banner asked for and its answer, given on the next frame as a network would.
  std::function<void(float)> bannerLoaded_;
  std::function<void(bool, const std::string&)> interstitialLoaded_;
  float bannerHeightPixels_ = 0;
  bool bannerShown_ = true;
  bool bannerUp_ = false;
  std::size_t bannerTurn_ = 0;
  double bannerTurnAt_ = 0;
  std::size_t nextInterstitial_ = 0;
  int held_ = -1;  // the interstitial loaded, or -1
  bool showing_ = false;
  double shownAt_ = 0;
  InterstitialEvents events_;
};
