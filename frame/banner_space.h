// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strip at the bottom of the screen that a banner may take. The frame lays every scene out
// above it; whoever shows banners fills it in, and the game's composition root tells the frame
// where to find it, so the frame knows nothing of ads.

class BannerSpace {
 public:
  virtual ~BannerSpace() = default;
  /// Screen pixels kept free at the bottom: the banner, its margin and the safe area.
  virtual float reservedPixels() const = 0;
  /// True once after the reserved height changed, so the scene lays itself out again.
  virtual bool takeChange() = 0;

  /// How a scene finds (or makes) the banner's owner when it starts.
  using Finder = BannerSpace* (*)();
  static void setFinder(Finder finder);
  /// The banner's owner; null without a finder, and then no space is kept.
  static BannerSpace* find();
};
