// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Something drawn for a node's rect: images, raw images and texts. A graphic with
// raycastTarget set is what the event system hits under a finger.

#include <SDL.h>

#include <optional>

#include "engine/core/transform3d.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace eng {

class FontLibrary;

struct DrawContext {
  Renderer& renderer;
  FontLibrary* fonts;
};

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  /// Draws with `toRenderer` mapping the node's local units to renderer pixels.
  virtual void draw(DrawContext& context, const Mat4& toRenderer) = 0;

  /// The screen rectangle this graphic paints opaque, hiding what is drawn under it, when
  /// `toRenderer` keeps its rect upright; none when it is see-through or not sure to be drawn.
  virtual std::optional<SDL_FRect> coverRect(const Mat4& /*toRenderer*/) const { return std::nullopt; }

  /// The node's rect corners mapped to renderer pixels (bottom-left, bottom-right, top-right,
  /// top-left).
  void rectCorners(const Mat4& toRenderer, Vec2 out[4]) const;

 protected:
  /// Draws the rect (or a part of it, in 0..1 of the rect) with uv over the texture.
  void drawRectPart(DrawContext& context, const Mat4& toRenderer, SDL_Texture* texture, Vec2 from,
                    Vec2 to, Vec2 uvFrom, Vec2 uvTo, Color tint) const;
};

/// Whether the point lies inside the convex quad (either winding).
bool quadContains(const Vec2 quad[4], Vec2 point);

}  // namespace eng
