// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A texture drawn over the node's rect through a texture rectangle (uv, origin bottom left);
// rectangles beyond 0..1 repeat the texture, which scrolls and tiles backgrounds. The texture
// is a sprite or a picture made at run time (photographs).

#include <memory>

#include "engine/image/picture.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace eng {


class RawImage : public Graphic {
 public:
  std::shared_ptr<Sprite> texture;
  Vec2 uvPosition{0, 0};
  Vec2 uvSize{1, 1};

  ~RawImage() override;
  static void describe(Schema<RawImage>& s);
  void draw(DrawContext& context, const Mat4& toRenderer) override;

  /// Shows a picture instead of the sprite (it is uploaded at the next draw).
  void setPicture(Picture picture);
  void clearPicture();
  bool hasPicture() const { return pictureSet_; }

 private:
  SDL_Texture* pictureTexture(SDL_Renderer* renderer);
  Picture picture_;
  bool pictureSet_ = false, pictureDirty_ = false;
  SDL_Renderer* pictureOwner_ = nullptr;
  SDL_Texture* pictureTexture_ = nullptr;
};

}  // namespace eng
