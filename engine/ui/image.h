// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sprite drawn over the node's rect, tinted by its colour (alpha included).

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace eng {

class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  /// Fit the sprite inside the rect keeping its proportions.
  bool preserveAspect = false;

  static void describe(Schema<Image>& s);
  void draw(DrawContext& context, const Mat4& toRenderer) override;
  std::optional<SDL_FRect> coverRect(const Mat4& toRenderer) const override;
  /// Sizes the rect to the sprite's native size.
  void setNativeSize();
};

}  // namespace eng
