// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_shape_rule.h"

#include <cmath>
#include <regex>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic_walk.h"
#include "engine/ui/handler_source.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

namespace {

bool isPressable(const eng::Node& node) {
  for (const auto& c : node.components()) {
    if (c->pointerHandlers() != 0 && dynamic_cast<const eng::HandlerSource*>(c.get())) return true;
  }
  return false;
}

/// Half a pixel of rounding is no fault.
constexpr float kEdgeSlack = 0.5f;

std::string pixels(float v) { return std::to_string(std::lround(v)); }

/// A button's fault on a screen of that size, or nothing.
std::string placeFault(const eng::Node& node, const std::vector<eng::Vec2>& quad, float width, float height) {
  float left = quad[0].x, right = quad[0].x, top = quad[0].y, bottom = quad[0].y;
  for (eng::Vec2 p : quad) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const bool coversScreen = left <= 0 && top <= 0 && right >= width && bottom >= height;
  const bool inside = left >= -kEdgeSlack && top >= -kEdgeSlack && right <= width + kEdgeSlack &&
                      bottom <= height + kEdgeSlack;
  if (coversScreen || inside) return {};
  const bool away = right <= 0 || left >= width || bottom <= 0 || top >= height;
  return node.path() + (away ? " is off the screen" : " reaches out of the screen") + ": x " + pixels(left) +
         ".." + pixels(right) + ", y " + pixels(top) + ".." + pixels(bottom) + " of " + pixels(width) + " x " +
         pixels(height);
}

/// The picture's fault when drawn over `quad` showing `shown` of its native size, or nothing.
std::string stretchFault(const eng::Graphic& graphic, const std::string& sprite, const std::vector<eng::Vec2>& quad,
                         eng::Vec2 shown) {
  const float across = std::hypot(quad[1].x - quad[0].x, quad[1].y - quad[0].y);
  const float down = std::hypot(quad[3].x - quad[0].x, quad[3].y - quad[0].y);
  // Something drawn thinner than a pixel (a gauge that is empty) shows no proportions.
  if (across < 1 || down < 1 || shown.x <= 0 || shown.y <= 0) return {};
  const float ratio = (across / shown.x) / (down / shown.y);
  if (std::fabs(ratio - 1) <= kMaximumStretch) return {};
  char figure[32];
  std::snprintf(figure, sizeof figure, "%.2f", ratio);
  return graphic.node()->path() + " (" + sprite + ") is stretched " + figure + " times across";
}

}  // namespace

std::vector<std::string> windowShapeFaults(const eng::SceneManager& scenes, int width, int height) {
  std::vector<std::string> faults;
  int masks = 0;
  eng::GraphicVisitor visit;
  visit.node = [&](eng::Node* node, const eng::Mat4& toRenderer) {
    if (masks == 0 && isPressable(*node)) {
      std::string fault = placeFault(*node, eng::rectPolygon(node, toRenderer), static_cast<float>(width),
                                     static_cast<float>(height));
      if (!fault.empty()) faults.push_back(std::move(fault));
    }
  };
  visit.pushMask = [&](const std::vector<eng::Vec2>&) { ++masks; };
  visit.popMask = [&] { --masks; };
  visit.graphic = [&](eng::Graphic* graphic, const eng::Mat4& toRenderer, bool) {
    eng::Vec2 shown;
    std::string sprite;
    if (const auto* image = dynamic_cast<const eng::Image*>(graphic)) {
      if (!image->sprite || image->preserveAspect) return;
      shown = image->sprite->nativeSize();
      sprite = image->sprite->name();
    } else if (const auto* raw = dynamic_cast<const eng::RawImage*>(graphic)) {
      // A photograph is fitted by the code that shows it; a texture repeats over its uv rectangle.
      if (!raw->texture || raw->hasPicture()) return;
      shown = raw->texture->nativeSize();
      sprite = raw->texture->name();
      shown.x *= std::fabs(raw->uvSize.x);
      shown.y *= std::fabs(raw->uvSize.y);
    } else {
      return;
    }
    std::string fault = stretchFault(*graphic, sprite, eng::rectPolygon(graphic->node(), toRenderer), shown);
    if (!fault.empty()) faults.push_back(std::move(fault));
  };
  walkGraphics(scenes, eng::currentMapping(scenes, width, height), visit);
  return faults;
}

bool isAcceptedShapeFault(const std::string& line) {
  // Bands drawn only in horizontal stripes look the same at any width; the camera screen's shade
  // darkens the edges of whatever shape the view has; a rocket's flame flickers by stretching;
  // the research summary parks below the screen while it is closed.
  static const std::regex accepted(
      R"(^\S+ \((workshop/choice_sky|workshop/factory_room|workshop/launch_sky_band|workshop/launch_ground_band|)"
      R"(game/console_plate|game/camera_screen_back)\) is stretched )"
      R"(|^\S*/fire[0-9]+/flame \(\S+\) is stretched )"
      R"(|^\S*/(summary|summaryPanel)/Panel/\S+ is off the screen)");
  return std::regex_search(line, accepted);
}
