// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the ad slots need of an ad network: a bottom banner that reports its height once
// loaded, and one full-screen interstitial at a time that reports opened and closed. A mobile
// build plugs its network's SDK in here; the desktop has the house provider.

#include <functional>
#include <string>

namespace eng {
class Renderer;
}

class AdProvider {
 public:
  /// What happens to an interstitial on screen. A provider may call these on any thread.
  struct InterstitialEvents {
    std::function<void(const std::string& message)> failedToShow;
    std::function<void()> opened;
    std::function<void()> closed;
  };

  virtual ~AdProvider() = default;

  /// Requests a bottom banner for a screen `widthDp` density-independent pixels wide: sized to
  /// that width when `adaptive`, else the fixed phone size. `loaded` gets its height in pixels.
  virtual void loadBanner(int widthDp, bool adaptive, std::function<void(float heightPixels)> loaded) = 0;
  virtual void showBanner(bool shown) = 0;
  virtual void destroyBanner() = 0;

  /// Loads one interstitial; `done` gets whether one is held and the network's answer or error.
  virtual void loadInterstitial(std::function<void(bool ok, const std::string& info)> done) = 0;
  virtual bool canShowInterstitial() const = 0;
  virtual void showInterstitial(InterstitialEvents events) = 0;
  virtual void destroyInterstitial() = 0;

  /// Once a frame on the main thread, for providers that run inside the game.
  virtual void update() {}
  /// Paints the banner and any interstitial over the finished frame.
  virtual void draw(eng::Renderer&) {}
};
