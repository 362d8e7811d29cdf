// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/screen_geometry.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/canvas.h"
#include "frame/screen_info.h"
#include "frame/banner_space.h"

namespace {

struct PixelSize {
  int w, h;
};

// The drawable size now; the design size (logged) when nothing draws.
PixelSize currentScreen() {
  // Both sizes must be above zero because fillSizes divides by the height.
  eng::Runtime* rt = eng::Runtime::current();
  if (rt && rt->renderer && rt->renderer->width() > 0 && rt->renderer->height() > 0) {
    return {rt->renderer->width(), rt->renderer->height()};
  }
  eng::logWarning("screen size asked for without a screen; using the design size");
  return {static_cast<int>(eng::Canvas::kDesignWidth), static_cast<int>(eng::Canvas::kDesignHeight)};
}

// Sizes the banner placeholder: width 0 lets it stretch with its anchors.
void sizeAdPanel(eng::Node* adPanel, float bannerHeight) {
  if (adPanel) adPanel->setSizeDelta({0, bannerHeight});
}

// The record's sizes for a screen and the canvas laid over it.
void fillSizes(ScreenInfo& si, PixelSize screen, eng::Vec2 canvas, const BannerSpace* banner) {
  si.scrW = screen.w;
  si.scrH = screen.h;
  si.WperH = static_cast<float>(si.scrW) / static_cast<float>(si.scrH);
  si.cnvW = canvas.x;
  si.cnvH = canvas.y;
  si.cnvWHhalf = canvas * 0.5f;
  si.scrWHhalf = eng::Vec2{static_cast<float>(si.scrW), static_cast<float>(si.scrH)} * 0.5f;

  // The order matters here: AdSize2 is worked out from cnvH, so the canvas size is set before this
  // call, and minY below needs the AdSize it stores.
  ScreenGeometry::setAdSize(si, banner);

  // A missing camera or a non-positive size falls back to the engine's default view.
  const float o = eng::ScreenMapping::of(si.cam, si.scrW, si.scrH).orthoSize;
  // orthoSize is half the visible height: with 5, a 750 x 1334 screen shows a world 10 high and
  // about 5.62 wide.
  si.Y3dLen = 2 * o;
  si.X3dLen = 2 * o * si.WperH;
  si.X3dLen2 = si.X3dLen / 2;
  si.Y3dLen2 = si.Y3dLen / 2;
  si.minX = -si.X3dLen2;
  si.maxX = si.X3dLen2;
  si.maxY = si.Y3dLen2;
  si.minY2 = -si.Y3dLen2;
  // The banner's share of the screen height, measured up from the bottom edge in world units. With
  // Y3dLen 10, scrH 1000 and AdSize 100 this gives 1 - 5 = -4, while minY2 is -5; without a banner
  // the two are equal.
  si.minY = si.Y3dLen * (si.AdSize / static_cast<float>(si.scrH)) - si.Y3dLen2;
}

}  // namespace

// The record borrows the camera, canvas and sound player as plain pointers, so they must live as
// long as it is used. The game-only fields keep their defaults for the caller to fill.
ScreenInfo ScreenGeometry::makeScreenInfo(eng::Camera* camera, eng::Canvas* canvasComponent,
                                          SoundPlayer* soundPlayer, const BannerSpace* banner) {
  ScreenInfo si;
  si.cam = camera;
  si.cnv = canvasComponent;
  si.csMainSound = soundPlayer;

  const PixelSize screen = currentScreen();
  eng::Vec2 canvas;
  if (canvasComponent) {
    canvas = canvasComponent->node()->rectSize();
  } else {
    eng::logWarning("makeScreenInfo without a canvas; using the canvas this screen would have");
    canvas = eng::Canvas::sizeFor(screen.w, screen.h);
  }
  fillSizes(si, screen, canvas, banner);
  return si;
}

void ScreenGeometry::refreshScreen(ScreenInfo& info, const BannerSpace* banner) {
  // The canvas node is fitted as it is drawn, so its size is worked out from the screen here.
  const PixelSize screen = currentScreen();
  fillSizes(info, screen, eng::Canvas::sizeFor(screen.w, screen.h), banner);
}

bool ScreenGeometry::isCurrentScreen(const ScreenInfo& info) {
  eng::Runtime* rt = eng::Runtime::current();
  // With no screen to compare against, the record counts as current, so a caller is not led to
  // refresh it to the design size.
  if (!rt || !rt->renderer || rt->renderer->width() <= 0 || rt->renderer->height() <= 0) return true;
  return rt->renderer->width() == info.scrW && rt->renderer->height() == info.scrH;
}


void ScreenGeometry::setAdSize(ScreenInfo& info, const BannerSpace* banner) {
  info.AdSize = banner ? banner->reservedPixels() : 0;
  // Pixels to canvas units: a 100 pixel banner on a screen 2668 high with a canvas 1334 high gives
  // 50. The divisor is the live screen's height, so cnvH must belong to that same screen.
  info.AdSize2 = info.cnvH * info.AdSize / static_cast<float>(currentScreen().h);
}

eng::Vec2 ScreenGeometry::fitGameBody(eng::Node* body, eng::Node* adPanel, float canvasWidth,
                                       float bannerHeight) {
  sizeAdPanel(adPanel, bannerHeight);
  if (!body) return {};
  const float k = canvasWidth / kBodyDesignWidth;
  if (k < 1) {
    // Dividing by k makes up for the scale on the next line. A canvas 600 wide with a banner of
    // 100 gives k = 0.8 and a height of 1234 / 0.8 = 1542.5, which is drawn 600 wide and 1234
    // high.
    body->setSizeDelta({kBodyDesignWidth, (kBodyDesignHeight - bannerHeight) / k});
    body->setLocalScale({k, k, 1});
  } else {
    body->setSizeDelta({canvasWidth, kBodyDesignHeight - bannerHeight});
  }
  return {kBodyDesignWidth, kBodyDesignHeight};
}

eng::Vec2 ScreenGeometry::fitBody(eng::Node* body, eng::Node* adPanel, float canvasWidth,
                                   float bannerHeight, float& bannerInBody) {
  // Set before the null check, so the caller gets a usable height even without a body; it changes
  // only when the body is shrunk.
  bannerInBody = bannerHeight;
  sizeAdPanel(adPanel, bannerHeight);
  if (!body) return {};
  const float k = canvasWidth / kBodyDesignWidth;
  if (k < 1) {
    body->setSizeDelta({kBodyDesignWidth, kBodyDesignHeight / k});
    body->setLocalScale({k, k, 1});
    // The body's scale shrinks whatever is placed in it, so the banner's height grows by the same
    // factor: 100 at k = 0.8 becomes 125, which is drawn 100 high.
    bannerInBody = bannerHeight / k;
  } else {
    body->setSizeDelta({canvasWidth, kBodyDesignHeight});
  }
  return {kBodyDesignWidth, kBodyDesignHeight};
}

void ScreenGeometry::screenToCanvas(float screenWidth, float screenHeight, float canvasWidth,
                                    float canvasHeight, eng::Vec3& v) {
  v.x = v.x / screenWidth * canvasWidth;
  v.y = v.y / screenHeight * canvasHeight;
}

void ScreenGeometry::screenToWorldAtOrigin(const ScreenInfo& info, eng::Vec3& v) {
  // The left edge (0) maps to -X3dLen2 and the right edge (scrW) to +X3dLen2. The camera's
  // position plays no part, so the result holds only for a camera at x = y = 0.
  v.x = info.X3dLen * v.x / static_cast<float>(info.scrW) - info.X3dLen2;
  v.y = info.Y3dLen * v.y / static_cast<float>(info.scrH) - info.Y3dLen2;
  v.z = 0;
}

void ScreenGeometry::canvasToWorldAtOrigin(const ScreenInfo& info, eng::Vec3& v, float z) {
  v.x = v.x / info.cnvW * info.X3dLen - info.X3dLen2;
  v.y = v.y / info.cnvH * info.Y3dLen - info.Y3dLen2;
  v.z = z;
}

eng::Vec2 ScreenGeometry::bodyToScreen(const ScreenInfo& info, eng::Vec2 v) {
  const float w = static_cast<float>(info.scrW), h = static_cast<float>(info.scrH);
  // The panel sizes are divisors, so the game scene must have filled them first. AdSize2 / cnvH *
  // h is the banner in pixels, and the panel fills the rest: with h 1000 and a banner of 100, the
  // panel's centre lands at 100 + 900 / 2 = 550.
  return {(v.x + info.panelSizeW / 2) / info.panelSizeW * w,
          info.AdSize2 / info.cnvH * h +
              (h - info.AdSize) * (v.y + info.panelSizeH / 2) / info.panelSizeH};
}

eng::Vec3 ScreenGeometry::scrToWld(const ScreenInfo& info, eng::Vec2 v) {
  // The live screen size is used here, not the record's scrW and scrH.
  const PixelSize screen = currentScreen();
  const eng::Vec2 world = eng::ScreenMapping::of(info.cam, screen.w, screen.h).screenToWorld(v);
  const float z = info.cam ? info.cam->node()->worldPosition().z : 0;
  return {world.x, world.y, z};
}

eng::Vec3 ScreenGeometry::bodyToWorld(const ScreenInfo& info, eng::Vec2 v, float z) {
  // scrToWld returns the camera's own depth, so z is replaced to put the point on the wanted
  // plane.
  return chgV3z(scrToWld(info, bodyToScreen(info, v)), z);
}

eng::Node* ScreenGeometry::makeTapEffect() {
  eng::Node* effect = eng::instantiateTemplate({kTapEffectTemplate}, nullptr);
  if (!effect) return nullptr;
  // Kept switched off until ScreenInfo::tapEffect moves it to a tap and switches it on.
  effect->setActive(false);
  effect->setWorldPosition({0, 0, 0});
  return effect;
}
