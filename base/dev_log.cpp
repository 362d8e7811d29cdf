// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/dev_log.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

namespace {

// Turns numbers into text with a fixed count of decimals and logs the placement of a node's
// rectangle or of a camera. The fixed2 and fixed5 functions all end in this one snprintf helper,
// and the line functions build their text from fixed2 and fixed5 and hand it to logInfo. No state
// is kept.
std::string fixed(float x, int decimals) {
  // The largest float has 39 digits before the point, so with a sign, the point and five decimals
  // it takes 46 characters and fits.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(x));
  return buffer;
}

}  // namespace

std::string DevLog::fixed2(float x) { return fixed(x, 2); }
std::string DevLog::fixed2(float x, float y) { return fixed2(x) + ", " + fixed2(y); }
std::string DevLog::fixed2(eng::Vec2 v) { return fixed2(v.x, v.y); }
std::string DevLog::fixed5(float x) { return fixed(x, 5); }

void DevLog::line(const eng::Node* rect) {
  if (!rect) return;
  const eng::Vec2 min = rect->rectMin();
  const eng::Vec2 size = rect->rectSize();
  eng::logInfo("anchoredPosition=", fixed2(rect->anchoredPosition()), "\nsizeDelta=", fixed2(rect->sizeDelta()),
               "\noffsetMin=", fixed2(rect->offsetMin()), "\noffsetMax=", fixed2(rect->offsetMax()),
               "\nrect.x,y=", fixed2(min), "\nrect.w,h=", fixed2(size));
}

void DevLog::line(const eng::Camera* camera) {
  // A camera without a node has no name or position to print, so it is skipped like a null one.
  if (!camera || !camera->node()) return;
  eng::Runtime* rt = eng::Runtime::current();
  // Without a renderer both sizes stay 0, and the aspect below is printed as 0.00000 instead of
  // dividing by zero.
  const int w = rt && rt->renderer ? rt->renderer->width() : 0;
  const int h = rt && rt->renderer ? rt->renderer->height() : 0;
  const eng::Vec3 p = camera->node()->worldPosition();
  eng::logInfo("camera ", camera->node()->name(), ", pixelRect = ", fixed2(0, 0), ", ",
               fixed2(static_cast<float>(w), static_cast<float>(h)), ", position=", fixed2(p.x, p.y),
               ", orthographicSize=", fixed2(camera->orthoSize),
               " aspect=", h > 0 ? fixed5(static_cast<float>(w) / static_cast<float>(h)) : fixed5(0));
}
