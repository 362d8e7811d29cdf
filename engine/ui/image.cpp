// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/image.h"

#include <cmath>

#include "engine/scene/node.h"

namespace eng {

// Draws a sprite, or an untextured tinted rect when none is set. draw first narrows the part of
// the rect to cover, then measures that part in renderer pixels to ask the sprite for a texture,
// and draws nothing if it gets none.
void Image::describe(Schema<Image>& s) {
  s.field("sprite", &Image::sprite)
      .field("color", &Image::color)
      .field("raycastTarget", &Image::raycastTarget)
      .field("preserveAspect", &Image::preserveAspect);
}
PLOMET_COMPONENT(Image);

void Image::setNativeSize() {
  if (sprite) node()->setRectSize(sprite->nativeSize());
}

void Image::draw(DrawContext& ctx, const Mat4& m) {
  if (color.a <= 0) return;
  Vec2 from{0, 0}, to{1, 1};
  if (preserveAspect && sprite) {
    Vec2 size = node()->rectSize();
    // A 200 x 100 sprite in a square rect has want 2 and have 1, so h is 0.5 and it fills y from
    // 0.25 to 0.75, centred.
    float want = sprite->nativeSize().x / sprite->nativeSize().y;
    float have = size.y != 0 ? size.x / size.y : want;
    if (have > want) { float w = want / have; from.x = (1 - w) / 2; to.x = 1 - from.x; }
    else if (have < want) { float h = have / want; from.y = (1 - h) / 2; to.y = 1 - from.y; }
  }
  SDL_Texture* texture = nullptr;
  if (sprite) {
    Vec2 corners[4];
    rectCorners(m, corners);
    Vec2 drawn{(corners[1] - corners[0]).length() * (to.x - from.x),
               (corners[3] - corners[0]).length() * (to.y - from.y)};
    texture = sprite->texture(ctx.renderer, drawn);
    if (!texture) return;
  }
  drawRectPart(ctx, m, texture, from, to, {0, 0}, {1, 1}, color);
}

}  // namespace eng
