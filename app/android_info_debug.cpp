// SPDX-License-Identifier: GPL-3.0-or-later
// Developer output of AndroidInfo: numbers with fixed decimals and log lines of placements.

#include <cstdio>

#include "app/android_info.h"
#include "app/screen_info.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

namespace {

std::string fixed(float x, int decimals) {
  // The longest float has 39 digits before the point; with a sign, the point, five decimals and
  // the end mark that is 47 characters, so 64 hold it. More decimals need this checked again.
  char buffer[64];
  // The star takes the precision from the argument, and printf rounds: 2.678 with two decimals
  // becomes "2.68".
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(x));
  return buffer;
}

}  // namespace

std::string AndroidInfo::f2(float x) { return fixed(x, 2); }
std::string AndroidInfo::f2(float x, float y) { return f2(x) + ", " + f2(y); }
std::string AndroidInfo::f2(eng::Vec2 v) { return f2(v.x, v.y); }
std::string AndroidInfo::f5(float f) { return fixed(f, 5); }

void AndroidInfo::Log(const eng::Node* rect) {
  if (!rect) return;
  const eng::Vec2 min = rect->rectMin();
  const eng::Vec2 size = rect->rectSize();
  // A single call with line breaks inside keeps the node's values together as one log message.
  eng::logInfo("anchoredPosition=", f2(rect->anchoredPosition()), "\nsizeDelta=", f2(rect->sizeDelta()),
               "\noffsetMin=", f2(rect->offsetMin()), "\noffsetMax=", f2(rect->offsetMax()),
               "\nrect.x,y=", f2(min), "\nrect.w,h=", f2(size));
}

void AndroidInfo::Log(const eng::Camera* camera) {
  // The name and position come from the camera's node, so a camera without one is skipped.
  if (!camera || !camera->node()) return;
  eng::Runtime* rt = eng::Runtime::current();
  // Without a runtime or renderer the size stays 0 x 0, and the line is still logged.
  const int w = rt && rt->renderer ? rt->renderer->width() : 0;
  const int h = rt && rt->renderer ? rt->renderer->height() : 0;
  const eng::Vec3 p = camera->node()->worldPosition();
  // The pixelRect origin is the constant 0.00, 0.00 and its size is the renderer's. A height of 0
  // prints the aspect as 0.00000 instead of dividing by it; 1280 x 720 prints 1.77778.
  eng::logInfo("CameraSizeHandler cam=", camera->node()->name(), ", pixelRect = ", f2(0, 0), ", ",
               f2(static_cast<float>(w), static_cast<float>(h)), ", position=", f2(p.x, p.y),
               ", orthographicSize=", f2(camera->orthoSize),
               " aspect=", h > 0 ? f5(static_cast<float>(w) / static_cast<float>(h)) : f5(0));
}

void AndroidInfo::deblogInfo(const ScreenInfo& si) {
  // The values go to the log directly, without f2, so their decimals are not fixed here. The
  // bracketed number after minY is minY2.
  eng::logInfo("-(AndroidInfo)-------------------------------------\n", "Scr X,Y=(", si.scrW, ",", si.scrH,
               "), Per=", si.WperH, "\nCan W,H=(", si.cnvW, ",", si.cnvH, ")\n3D  W,H=(", si.X3dLen, ",",
               si.Y3dLen, ")\n3D(Max) X=(", si.minX, ",", si.maxX, ") Y=(", si.minY, "[", si.minY2, "],",
               si.maxY, ")\nAd 2D,L=(", si.AdSize, ",", si.AdSize2, ")\n", std::string(50, '-'));
}
