// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Device facts as the game asks for them: the display density and the shape of the screen.

class PlatformFacts {
 public:
  /// Physical pixels per density-independent pixel; 0 when the platform reports nothing.
  static float screenScale();
  /// A tablet: on phone platforms, the shorter side at least 480 and the longer at least 640
  /// density-independent pixels. Desktops are never tablets.
  static bool isTablet();
  /// The longer screen side is at least 1.8 times the shorter.
  static bool isLongerThan16to9();

  /// The tablet rule on its own, for any platform and screen.
  static bool isTabletScreen(bool phonePlatform, int widthPixels, int heightPixels, float scale);
};
