// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/graphic.h"

#include "engine/scene/node.h"
#include "engine/ui/graphic_walk.h"

namespace eng {

// Carries a node's rect into renderer pixels. rectCorners serves hit tests and the choice of
// texture size, drawRectPart maps a fraction of the rect and submits it as a textured quad, and
// quadContains tests a point against four such corners.
void Graphic::rectCorners(const Mat4& m, Vec2 out[4]) const {
  std::vector<Vec2> corners = rectPolygon(node(), m);
  for (int i = 0; i < 4; ++i) out[i] = corners[i];
}

void Graphic::drawRectPart(DrawContext& ctx, const Mat4& m, SDL_Texture* texture, Vec2 from, Vec2 to,
                           Vec2 uvFrom, Vec2 uvTo, Color tint) const {
  Vec2 min = node()->rectMin();
  Vec2 size = node()->rectSize();
  auto at = [&](float fx, float fy) {
    Vec2 p = min + size.scaled({fx, fy});
    return m.transformPoint({p.x, p.y, 0}).xy();
  };
  // Texture v runs downwards, rect y upwards.
  ScreenVertex quad[4] = {
      {at(from.x, from.y), {uvFrom.x, 1 - uvFrom.y}, tint},
      {at(to.x, from.y), {uvTo.x, 1 - uvFrom.y}, tint},
      {at(to.x, to.y), {uvTo.x, 1 - uvTo.y}, tint},
      {at(from.x, to.y), {uvFrom.x, 1 - uvTo.y}, tint},
  };
  ctx.renderer.drawQuad(texture, quad);
}

bool quadContains(const Vec2 q[4], Vec2 p) {
  int positive = 0, negative = 0;
  for (int i = 0; i < 4; ++i) {
    Vec2 a = q[i], b = q[(i + 1) % 4];
    float c = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (c > 0) ++positive;
    if (c < 0) ++negative;
  }
  // Each cross product's sign tells the side of an edge the point is on. Inside, no two signs
  // differ; a point on an edge gives zero, counts for neither, and so is inside.
  return positive == 0 || negative == 0;
}

}  // namespace eng
