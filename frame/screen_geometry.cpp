// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/screen_geometry.h"

#include "base/language.h"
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
  eng::Runtime* rt = eng::Runtime::current();
  if (rt && rt->renderer && rt->renderer->width() > 0 && rt->renderer->height() > 0) {
    return {rt->renderer->width(), rt->renderer->height()};
  }
  eng::logWarning("screen size asked for without a screen; using the design size");
  return {static_cast<int>(eng::Canvas::kDesignWidth), static_cast<int>(eng::Canvas::kDesignHeight)};
}

// Sizes the banner placeholder: width 0 lets it stretch with its anchors.
void sizeAdPanel(eng::Node* panelAd, float AdSize) {
  if (panelAd) panelAd->setSizeDelta({0, AdSize});
}

}  // namespace

ScreenInfo ScreenGeometry::makeScreenInfo(eng::Camera* cam, eng::Canvas* cnv, SoundPlayer* csMainSound,
                                          const BannerSpace* banner) {
  ScreenInfo si;
  si.cam = cam;
  si.cnv = cnv;
  si.csMainSound = csMainSound;

  const PixelSize screen = currentScreen();
  si.scrW = screen.w;
  si.scrH = screen.h;
  si.WperH = static_cast<float>(si.scrW) / static_cast<float>(si.scrH);

  eng::Vec2 canvas;
  if (cnv) {
    canvas = cnv->node()->rectSize();
  } else {
    eng::logWarning("makeScreenInfo without a canvas; using the canvas this screen would have");
    canvas = eng::Canvas::sizeFor(si.scrW, si.scrH);
  }
  si.cnvW = canvas.x;
  si.cnvH = canvas.y;
  si.cnvWHhalf = canvas * 0.5f;
  si.scrWHhalf = eng::Vec2{static_cast<float>(si.scrW), static_cast<float>(si.scrH)} * 0.5f;

  setAdSize(si, banner);
  si.isJp = Language::isJapanese();

  // A missing camera or a non-positive size falls back to the engine's default view.
  const float o = eng::ScreenMapping::of(cam, si.scrW, si.scrH).orthoSize;
  si.Y3dLen = 2 * o;
  si.X3dLen = 2 * o * si.WperH;
  si.X3dLen2 = si.X3dLen / 2;
  si.Y3dLen2 = si.Y3dLen / 2;
  si.minX = -si.X3dLen2;
  si.maxX = si.X3dLen2;
  si.maxY = si.Y3dLen2;
  si.minY2 = -si.Y3dLen2;
  si.minY = si.Y3dLen * (si.AdSize / static_cast<float>(si.scrH)) - si.Y3dLen2;
  return si;
}

void ScreenGeometry::setAdSize(ScreenInfo& si, const BannerSpace* banner) {
  si.AdSize = banner ? banner->reservedPixels() : 0;
  si.AdSize2 = si.cnvH * si.AdSize / static_cast<float>(currentScreen().h);
}

eng::Vec2 ScreenGeometry::setBodyAdSize(eng::Node* panelBody, eng::Node* panelAd, float cnvW, float AdSize) {
  sizeAdPanel(panelAd, AdSize);
  if (!panelBody) return {};
  const float k = cnvW / kBodyDesignWidth;
  if (k < 1) {
    panelBody->setSizeDelta({kBodyDesignWidth, (kBodyDesignHeight - AdSize) / k});
    panelBody->setLocalScale({k, k, 1});
  } else {
    panelBody->setSizeDelta({cnvW, kBodyDesignHeight - AdSize});
  }
  return {kBodyDesignWidth, kBodyDesignHeight};
}

eng::Vec2 ScreenGeometry::setBodyAdSize2(eng::Node* panelBody, eng::Node* panelAd, float cnvW, float AdSize,
                                         float& AdSizePer) {
  AdSizePer = AdSize;
  sizeAdPanel(panelAd, AdSize);
  if (!panelBody) return {};
  const float k = cnvW / kBodyDesignWidth;
  if (k < 1) {
    panelBody->setSizeDelta({kBodyDesignWidth, kBodyDesignHeight / k});
    panelBody->setLocalScale({k, k, 1});
    AdSizePer = AdSize / k;
  } else {
    panelBody->setSizeDelta({cnvW, kBodyDesignHeight});
  }
  return {kBodyDesignWidth, kBodyDesignHeight};
}

void ScreenGeometry::scrPointToCnvPoint(float sW, float sH, float cW, float cH, eng::Vec3& v) {
  v.x = v.x / sW * cW;
  v.y = v.y / sH * cH;
}

void ScreenGeometry::scrPointTo3DPoint(const ScreenInfo& scr, eng::Vec3& v) {
  v.x = scr.X3dLen * v.x / static_cast<float>(scr.scrW) - scr.X3dLen2;
  v.y = scr.Y3dLen * v.y / static_cast<float>(scr.scrH) - scr.Y3dLen2;
  v.z = 0;
}

void ScreenGeometry::cnvPointTo3DPoint(const ScreenInfo& scr, eng::Vec3& v, float z) {
  v.x = v.x / scr.cnvW * scr.X3dLen - scr.X3dLen2;
  v.y = v.y / scr.cnvH * scr.Y3dLen - scr.Y3dLen2;
  v.z = z;
}

eng::Vec2 ScreenGeometry::cnvToScr(const ScreenInfo& s, eng::Vec2 v) {
  const float w = static_cast<float>(s.scrW), h = static_cast<float>(s.scrH);
  return {(v.x + s.panelSizeW / 2) / s.panelSizeW * w,
          s.AdSize2 / s.cnvH * h + (h - s.AdSize) * (v.y + s.panelSizeH / 2) / s.panelSizeH};
}

eng::Vec3 ScreenGeometry::scrToWld(const ScreenInfo& scrInfo, eng::Vec2 v) {
  const PixelSize screen = currentScreen();
  const eng::Vec2 world = eng::ScreenMapping::of(scrInfo.cam, screen.w, screen.h).screenToWorld(v);
  const float z = scrInfo.cam ? scrInfo.cam->node()->worldPosition().z : 0;
  return {world.x, world.y, z};
}

eng::Vec3 ScreenGeometry::cswZ(const ScreenInfo& scrInfo, eng::Vec2 v, float z) {
  return chgV3z(scrToWld(scrInfo, cnvToScr(scrInfo, v)), z);
}

eng::Node* ScreenGeometry::getTapEffect() {
  eng::Node* te = eng::instantiateTemplate({kTapEffectTemplate}, nullptr);
  if (!te) return nullptr;
  te->setActive(false);
  te->setWorldPosition({0, 0, 0});
  return te;
}
