// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/raw_image.h"

#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

namespace eng {

// Draws a run-time picture or a sprite, repeated as the uv rectangle asks. setPicture only stores
// the pixels and marks them dirty; draw then has pictureTexture upload them, as a texture needs
// the renderer. A valid picture takes precedence over the sprite, and clearPicture lets the sprite
// show again.
void RawImage::describe(Schema<RawImage>& s) {
  s.field("texture", &RawImage::texture)
      .field("color", &RawImage::color)
      .field("raycastTarget", &RawImage::raycastTarget)
      .field("uvPosition", &RawImage::uvPosition)
      .field("uvSize", &RawImage::uvSize);
}
PLOMET_COMPONENT(RawImage);

RawImage::~RawImage() { clearPicture(); }

void RawImage::setPicture(Picture picture) {
  picture_ = std::move(picture);
  // An invalid picture leaves the flag off, so draw falls back to the sprite.
  pictureSet_ = picture_.isValid();
  pictureDirty_ = true;
}

void RawImage::clearPicture() {
  // The texture is freed only while its renderer lives; the renderer frees it otherwise.
  if (pictureTexture_ && Runtime::current() && Runtime::current()->renderer) {
    SDL_DestroyTexture(pictureTexture_);
  }
  pictureTexture_ = nullptr;
  pictureSet_ = false;
  picture_ = {};
}

SDL_Texture* RawImage::pictureTexture(SDL_Renderer* renderer) {
  // A texture belongs to the renderer that made it. With a new renderer the old handle is dropped,
  // not destroyed, and the pixels are uploaded again.
  if (pictureOwner_ != renderer) { pictureTexture_ = nullptr; pictureDirty_ = true; }
  pictureOwner_ = renderer;
  if (pictureDirty_) {
    if (pictureTexture_) SDL_DestroyTexture(pictureTexture_);
    pictureTexture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STATIC,
                                        picture_.width, picture_.height);
    if (pictureTexture_) {
      // The last argument is the bytes per row, 3 for each RGB pixel: 300 for a picture 100 wide.
      SDL_UpdateTexture(pictureTexture_, nullptr, picture_.rgb.data(), picture_.width * 3);
      SDL_SetTextureScaleMode(pictureTexture_, SDL_ScaleModeLinear);
    }
    pictureDirty_ = false;
  }
  return pictureTexture_;
}

void RawImage::draw(DrawContext& ctx, const Mat4& m) {
  if (color.a <= 0) return;
  SDL_Texture* tex = nullptr;
  if (pictureSet_) {
    tex = pictureTexture(ctx.renderer.sdl());
  } else if (texture) {
    Vec2 corners[4];
    rectCorners(m, corners);
    // The size the whole texture would have on screen: a 300 pixel rect showing half of it (uvSize
    // 0.5) asks for 600. The floor avoids division by zero.
    Vec2 drawn{(corners[1] - corners[0]).length() / std::max(std::fabs(uvSize.x), 1e-3f),
               (corners[3] - corners[0]).length() / std::max(std::fabs(uvSize.y), 1e-3f)};
    tex = texture->texture(ctx.renderer, drawn);
  }
  // A source that is set but has no texture draws nothing, rather than a plain coloured rect.
  if (!tex && (pictureSet_ || texture)) return;
  if (uvSize.x <= 0 || uvSize.y <= 0) return;
  // Split the rect where the texture repeats, so every piece samples inside 0..1.
  float u0 = uvPosition.x, u1 = uvPosition.x + uvSize.x;
  float v0 = uvPosition.y, v1 = uvPosition.y + uvSize.y;
  constexpr int kMaxTiles = 64;
  // The small margin keeps an edge that lands on a whole number from counting one more, empty
  // tile.
  int tilesX = static_cast<int>(std::ceil(u1 - 1e-6f) - std::floor(u0));
  int tilesY = static_cast<int>(std::ceil(v1 - 1e-6f) - std::floor(v0));
  if (tilesX * tilesY > kMaxTiles * kMaxTiles) return;
  // For u from 0.5 to 1.5 the left half of the rect samples 0.5 to 1 and the right half 0 to 0.5.
  for (float cu = std::floor(u0); cu < u1 - 1e-6f; cu += 1) {
    float a = std::max(u0, cu), b = std::min(u1, cu + 1);
    for (float cv = std::floor(v0); cv < v1 - 1e-6f; cv += 1) {
      float c = std::max(v0, cv), d = std::min(v1, cv + 1);
      Vec2 from{(a - u0) / uvSize.x, (c - v0) / uvSize.y};
      Vec2 to{(b - u0) / uvSize.x, (d - v0) / uvSize.y};
      drawRectPart(ctx, m, tex, from, to, {a - cu, c - cv}, {b - cu, d - cv}, color);
    }
  }
}

}  // namespace eng
