// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/photo_capture.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "catalog/catalog.h"
#include "catalog/photo_subject.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_queries.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "frame/screen_info.h"
#include "objects/space_object.h"

namespace photo {

// Turns the viewfinder's place on the canvas into a pixel rectangle for the picture and a world
// box for finding what stands in it. One layout from readLayout feeds both paths: captureRect
// leads to capturePicture, and shotWorldBox to subjectsInBox, which passes the overlapping
// colliders to subjectsOf for naming, sorting and removal of repeats. Nothing is kept between
// calls, and an empty rectangle or box gives an empty result.
ViewfinderLayout readLayout(const eng::Node& viewfinder, const eng::Node& body, int borderX, int borderY) {
  const eng::Vec3 scale = body.localScale();
  return {viewfinder.rectSize(), viewfinder.anchoredPosition().y, {scale.x, scale.y}, borderX, borderY};
}

PixelRect captureRect(const ViewfinderLayout& layout, float cnvW, float cnvH, int scrW, int scrH) {
  if (cnvW <= 0 || cnvH <= 0 || scrW <= 0 || scrH <= 0) return {};
  const float W = static_cast<float>(scrW), H = static_cast<float>(scrH);
  const float wS = layout.frameSize.x * layout.bodyScale.x;
  const float hS = layout.frameSize.y * layout.bodyScale.y;
  // The inside, border taken off, in whole pixels.
  const int width = static_cast<int>(W / cnvW * static_cast<float>(static_cast<int>(wS) - layout.borderX));
  // The scaled size loses its fraction before the border comes off, and the product is cut again.
  // On a canvas 1000 high shown on 2000 pixels, a height of 600.5 with a border of 20 gives 580
  // units, so 1160 pixels.
  const int height = static_cast<int>(H / cnvH * static_cast<float>(static_cast<int>(hS) - layout.borderY));
  if (width <= 0 || height <= 0) return {};
  // The lower-left corner with the origin at the screen's bottom left, as the canvas sees it.
  const float left = (cnvW * 0.5f - wS * 0.5f + layout.borderX * 0.5f) * W / cnvW;
  // frameY leads from the canvas top to the frame's centre. With the same canvas and border, a
  // height of 600 and frameY -400 at scale 1, the inside starts at 1000 - 400 - 300 + 10 = 310
  // units, or pixel 620; y0 is then 2000 - (620 + 1160) = 220.
  const float bottom = (layout.frameY * layout.bodyScale.y + cnvH - hS * 0.5f + layout.borderY * 0.5f) * H / cnvH;
  // floor, unlike a plain cast, also rounds down left of the screen: -0.5 becomes -1, not 0.
  const int x0 = static_cast<int>(std::floor(left));
  // The renderer counts rows from the top.
  const int y0 = scrH - (static_cast<int>(std::floor(bottom)) + height);
  // The far edges come from the unclipped corner, so clipping shortens the rectangle instead of
  // shifting it: x0 = -10 with width 100 ends at 90 and leaves 90 pixels from 0.
  const int x1 = std::min(x0 + width, scrW), y1 = std::min(y0 + height, scrH);
  PixelRect r{std::max(x0, 0), std::max(y0, 0), 0, 0};
  r.width = x1 - r.x;
  r.height = y1 - r.y;
  // A rectangle wholly off the screen comes out with a negative or zero side here and is reduced
  // to the plain empty one.
  return r.empty() ? PixelRect{} : r;
}

eng::Picture capturePicture(eng::Renderer& renderer, const PixelRect& rect) {
  if (rect.empty()) return {};
  return renderer.readPixels(SDL_Rect{rect.x, rect.y, rect.width, rect.height});
}

WorldBox shotWorldBox(const ViewfinderLayout& layout, const ScreenInfo& scrInfo) {
  if (scrInfo.cnvW <= 0 || scrInfo.cnvH <= 0) return {};
  const float s = layout.bodyScale.x;
  // e and g are the width and height of the inside in canvas units, l and b its left and bottom
  // edges.
  const float e = s * layout.frameSize.x - s * static_cast<float>(layout.borderX);
  const float l = scrInfo.cnvW / 2 - e / 2;
  const float g = s * layout.frameSize.y - s * static_cast<float>(layout.borderY);
  const float b = scrInfo.cnvH - (g / 2 - s * layout.frameY);
  // Canvas 0 maps to minus X3dLen2 and the full canvas width to X3dLen - X3dLen2, so the world's
  // origin falls mid-canvas when X3dLen2 is half of X3dLen; y works alike.
  auto toWorld = [&](float x, float y) {
    return eng::Vec2{x / scrInfo.cnvW * scrInfo.X3dLen - scrInfo.X3dLen2,
                     y / scrInfo.cnvH * scrInfo.Y3dLen - scrInfo.Y3dLen2};
  };
  return {toWorld(l, b), toWorld(e + l, g + b)};
}

int compareByLength(const PhotoSubject& a, const PhotoSubject& b) {
  if (a.length > b.length) return 1;
  if (a.length < b.length) return -1;
  return 0;
}

std::vector<PhotoSubject> subjectsOf(const std::vector<eng::Collider*>& colliders) {
  std::vector<PhotoSubject> found;
  for (eng::Collider* c : colliders) {
    SpaceObject* owner = c ? SpaceObject::owning(c->node()) : nullptr;
    if (!owner) continue;
    PhotoSubject ps;
    owner->getNumbers(ps.no, ps.no2);
    // The lookup also settles the variant as it is recorded (none becomes 0).
    Catalog::objectName(ps.no, ps.no2, ps.name, ps.name2, ps.charCount);
    ps.length = c->node()->anchoredPosition().length();
    found.push_back(std::move(ps));
  }
  // The sort has to precede the removal of repeats below, and being stable it keeps colliders at
  // equal distance in the order they were given.
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return compareByLength(a, b) < 0; });
  std::vector<PhotoSubject> subjects;
  std::set<std::pair<int, int>> listed;
  for (auto& ps : found) {
    // insert succeeds only for the first of a pair of numbers, which after the sort is the
    // nearest: an object met at lengths 3 and 7 stays in the list with 3.
    if (listed.insert({ps.no, ps.no2}).second) subjects.push_back(std::move(ps));
  }
  return subjects;
}

void subjectsInBox(const WorldBox& box, std::vector<PhotoSubject>& subjects) {
  const eng::Vec2 size = box.size();
  // Negating the whole test also sends a NaN size into this branch.
  if (!(size.x > 0 && size.y > 0)) {  // a viewfinder no larger than its border sees nothing
    subjects.clear();
    return;
  }
  subjects = subjectsOf(eng::overlapBox(box.center(), size, 0));
}

}  // namespace photo
