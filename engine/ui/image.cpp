// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/image.h"

#include <cmath>

#include "engine/scene/node.h"

namespace eng {

void Image::describe(Schema<Image>& s) {
  s.field("sprite", &Image::sprite)
      .field("color", &Image::color)
      .field("raycastTarget", &Image::raycastTarget)
      .field("preserveAspect", &Image::preserveAspect);
}
PLOMET_COMPONENT(Image);

// A null sprite leaves the rect as it is.
void Image::setNativeSize() {
  if (sprite) node()->setRectSize(sprite->nativeSize());
}

void Image::draw(DrawContext& ctx, const Mat4& m) {
  if (color.a <= 0) return;
  Vec2 from{0, 0}, to{1, 1};
  if (preserveAspect && sprite) {
    Vec2 size = node()->rectSize();
    // The used part is centred on the axis with room to spare. A 200 by 100 sprite in a 100 by 100
    // rect has want 2 and have 1, so h is 0.5 and y runs from 0.25 to 0.75. A rect of zero height
    // takes have = want, which avoids the division and keeps the whole rect.
    float want = sprite->nativeSize().x / sprite->nativeSize().y;
    float have = size.y != 0 ? size.x / size.y : want;
    if (have > want) { float w = want / have; from.x = (1 - w) / 2; to.x = 1 - from.x; }
    else if (have < want) { float h = have / want; from.y = (1 - h) / 2; to.y = 1 - from.y; }
  }
  SDL_Texture* texture = nullptr;
  if (sprite) {
    Vec2 corners[4];
    rectCorners(m, corners);
    // Edge lengths, unlike a bounding box, give the drawn pixel size of a turned rect too.
    Vec2 drawn{(corners[1] - corners[0]).length() * (to.x - from.x),
               (corners[3] - corners[0]).length() * (to.y - from.y)};
    texture = sprite->texture(ctx.renderer, drawn);
    if (!texture) return;
  }
  drawRectPart(ctx, m, texture, from, to, {0, 0}, {1, 1}, color);
}

std::optional<SDL_FRect> Image::coverRect(const Mat4& m) const {
  // With preserveAspect, bands of the rect may stay unpainted, so the rect cannot count as
  // covered.
  if (!sprite || color.a < 1 || preserveAspect) return std::nullopt;
  const std::optional<SDL_FRect> inside = sprite->opaqueInterior();
  if (!inside) return std::nullopt;
  Vec2 c[4];  // bottom-left, bottom-right, top-right, top-left
  rectCorners(m, c);
  constexpr float kStraight = 0.01f;
  // Renderer y grows downwards, so an upright rect has its top-left corner c[3] at a smaller y
  // than its bottom-left c[0].
  if (std::fabs(c[0].y - c[1].y) > kStraight || std::fabs(c[0].x - c[3].x) > kStraight || c[1].x <= c[0].x ||
      c[3].y >= c[0].y) {
    return std::nullopt;  // turned or mirrored
  }
  // Smoothing may blend the texels next to the interior's edge into its outermost pixels.
  constexpr float kEdgePixels = 2;
  const float w = c[1].x - c[0].x, h = c[0].y - c[3].y;
  // The interior's y counts from the top edge. For a rect at x 10 and 100 wide, an interior with x
  // 0.1 and w 0.8 gives x 22 and width 76.
  const SDL_FRect r{c[0].x + inside->x * w + kEdgePixels, c[3].y + inside->y * h + kEdgePixels,
                    inside->w * w - 2 * kEdgePixels, inside->h * h - 2 * kEdgePixels};
  if (r.w <= 0 || r.h <= 0) return std::nullopt;
  return r;
}

}  // namespace eng
