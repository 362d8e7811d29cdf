// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Static helpers over the three spaces every scene works in — screen pixels (origin bottom
// left), canvas units and world units — and the banner-aware layout of a scene's body panel,
// which is designed for 750 x 1334 portrait.

#include "frame/screen_info.h"
#include "engine/core/math.h"

namespace eng {
class Camera;
class Canvas;
class Node;
}  // namespace eng
class BannerSpace;
class SoundPlayer;

class ScreenGeometry {
 public:
  using ScreenInfo = ::ScreenInfo;

  /// Design size of every scene's body panel, canvas units.
  static constexpr float kBodyDesignWidth = 750;
  static constexpr float kBodyDesignHeight = 1334;
  /// The resource the tap effect is made from.
  static constexpr const char* kTapEffectTemplate = "frame/touchEffect";

  /// The scene's record, from the current screen, the canvas's rectangle, the camera's size
  /// and the banner the ad pacer reports (none without one).
  static ScreenInfo makeScreenInfo(eng::Camera* camera, eng::Canvas* canvas,
                                   SoundPlayer* soundPlayer, const BannerSpace* banner);
  /// After the window changed its size (a live resize, full screen): the record's screen, canvas
  /// and world sizes follow the screen as it is now; the scene's own fields stay.
  static void refreshScreen(ScreenInfo& info, const BannerSpace* banner);
  /// Whether the screen still has the size the record was made for.
  static bool isCurrentScreen(const ScreenInfo& info);
  /// Refreshes AdSize (pixels) and AdSize2 (canvas units) from the ad pacer.
  static void setAdSize(ScreenInfo& info, const BannerSpace* banner);

  /// Game scene layout: the body is shortened by the banner (`bannerHeight` in canvas units)
  /// and, on a canvas narrower than 750, drawn 750 wide and shrunk. Returns the design size, or
  /// (0, 0) without a body. The ad panel gets the banner's height either way.
  static eng::Vec2 fitGameBody(eng::Node* body, eng::Node* adPanel, float canvasWidth,
                               float bannerHeight);
  /// Layout of the other scenes: the body keeps its full height and `bannerInBody` gets the
  /// banner's height in the body's own units, by which the caller lifts its bottom elements.
  static eng::Vec2 fitBody(eng::Node* body, eng::Node* adPanel, float canvasWidth,
                           float bannerHeight, float& bannerInBody);

  // --- conversions ---
  /// v.xy from a screen of that many pixels to a canvas of that many units (both origin bottom
  /// left); z kept.
  static void screenToCanvas(float screenWidth, float screenHeight, float canvasWidth,
                             float canvasHeight, eng::Vec3& v);
  /// A screen point (pixels) to the world, relative to a camera at the origin; z becomes 0.
  static void screenToWorldAtOrigin(const ScreenInfo& info, eng::Vec3& v);
  /// A canvas point (origin bottom left) to the world, relative to a camera at the origin.
  static void canvasToWorldAtOrigin(const ScreenInfo& info, eng::Vec3& v, float z);
  /// A point of the game's body panel (origin at its centre) to screen pixels; the panel spans
  /// the screen above the banner.
  static eng::Vec2 bodyToScreen(const ScreenInfo& info, eng::Vec2 v);
  /// The camera's screen-to-world transform; z is the camera's.
  static eng::Vec3 scrToWld(const ScreenInfo& info, eng::Vec2 v);
  /// v with its z replaced.
  static eng::Vec3 chgV3z(eng::Vec3 v, float z) { return {v.x, v.y, z}; }
  /// A body-panel point to the world at depth z.
  static eng::Vec3 bodyToWorld(const ScreenInfo& info, eng::Vec2 v, float z);

  /// A hidden tap effect at the world origin, or null (logged) when it cannot be made.
  static eng::Node* makeTapEffect();
};
