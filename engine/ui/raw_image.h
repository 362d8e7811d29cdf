// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A texture drawn over the node's rect through a texture rectangle (uv, origin bottom left);
// rectangles beyond 0..1 repeat the texture, which scrolls and tiles backgrounds. The texture
// is a sprite or a picture made at run time (photographs). A whole picture kept at one drawn
// size for a few draws is scaled once to exactly that size, so that it is copied unscaled.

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
  /// The picture's texture: at the picture's size, or at `drawnPixels` once that has settled.
  SDL_Texture* pictureTexture(Renderer& renderer, Vec2 drawnPixels);
  /// A texture of the picture scaled to `width` × `height` pixels, or null.
  SDL_Texture* makePictureTexture(SDL_Renderer* renderer, int width, int height) const;
  void dropPictureTexture();

  Picture picture_;
  bool pictureSet_ = false, pictureDirty_ = false;
  SDL_Renderer* pictureOwner_ = nullptr;
  SDL_Texture* pictureTexture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  // The drawn size in whole pixels and the draws it has been kept through.
  int drawnW_ = 0, drawnH_ = 0, drawnSince_ = 0, drawnLast_ = 0;
};

}  // namespace eng
