// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/raw_image.h"

#include <cmath>
#include <cstdint>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

namespace eng {
namespace {
// A picture is scaled to its drawn size only up to this many screens of pixels.
constexpr float kLargestScaledPictureInScreens = 2.0f;
}  // namespace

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
  dropPictureTexture();
  pictureSet_ = false;
  picture_ = {};
}

void RawImage::dropPictureTexture() {
  // The texture is freed only while its renderer lives; the renderer frees it otherwise.
  if (pictureTexture_ && Runtime::current() && Runtime::current()->renderer) {
    SDL_DestroyTexture(pictureTexture_);
  }
  pictureTexture_ = nullptr;
  textureW_ = textureH_ = 0;
}

SDL_Texture* RawImage::makePictureTexture(SDL_Renderer* renderer, int w, int h) const {
  // In the screen's layout and opaque, a photograph is copied as plain rows of pixels.
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture_.rgb.data()), picture_.width,
                                                        picture_.height, 24, picture_.width * 3, SDL_PIXELFORMAT_RGB24);
  SDL_Surface* own = rgb ? SDL_ConvertSurfaceFormat(rgb, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_FreeSurface(rgb);
  if (own && (w != own->w || h != own->h)) {
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (scaled && SDL_SoftStretchLinear(own, nullptr, scaled, nullptr) != 0) {
      SDL_FreeSurface(scaled);
      scaled = nullptr;
    }
    SDL_FreeSurface(own);
    own = scaled;
  }
  if (!own) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, own);
  SDL_FreeSurface(own);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

SDL_Texture* RawImage::pictureTexture(Renderer& drawer, Vec2 drawnPixels) {
  SDL_Renderer* renderer = drawer.sdl();
  if (pictureOwner_ != renderer) { pictureTexture_ = nullptr; pictureDirty_ = true; }
  pictureOwner_ = renderer;
  if (pictureDirty_) {
    drawer.flush();
    dropPictureTexture();
    pictureDirty_ = false;
    drawnSince_ = drawnLast_ = 0;
  }
  // The size it is drawn at, when one texture shows the whole picture and no larger than a
  // few screens; other sizes keep the picture's own.
  const int draw = drawer.drawCount();
  const int w = static_cast<int>(std::lround(std::fabs(drawnPixels.x)));
  const int h = static_cast<int>(std::lround(std::fabs(drawnPixels.y)));
  const bool fits = w >= 1 && h >= 1 &&
                    static_cast<float>(w) * static_cast<float>(h) <=
                        kLargestScaledPictureInScreens * static_cast<float>(drawer.width()) * static_cast<float>(drawer.height());
  if (w != drawnW_ || h != drawnH_ || drawnLast_ < draw - 1) drawnSince_ = draw;
  drawnW_ = w;
  drawnH_ = h;
  drawnLast_ = draw;
  const bool settled = fits && draw - drawnSince_ + 1 >= Sprite::kSettleDraws;
  int wantW = picture_.width, wantH = picture_.height;
  if (settled) wantW = w, wantH = h;
  // The copy at the drawn size is still to come: the draws that bring it must be made.
  if (fits && (textureW_ != w || textureH_ != h) && drawer.collecting()) drawer.noteSettling();
  if (!pictureTexture_ || (settled && (textureW_ != wantW || textureH_ != wantH))) {
    if (SDL_Texture* t = makePictureTexture(renderer, wantW, wantH)) {
      drawer.flush();  // batched quads may still name the old texture
      dropPictureTexture();
      pictureTexture_ = t;
      textureW_ = wantW;
      textureH_ = wantH;
      drawer.notePixelsChanged();
    }
  }
  return pictureTexture_;
}

void RawImage::draw(DrawContext& ctx, const Mat4& m) {
  if (color.a <= 0) return;
  SDL_Texture* tex = nullptr;
  if (pictureSet_ || texture) {
    // The pixels one repeat of the texture covers.
    Vec2 corners[4];
    rectCorners(m, corners);
    Vec2 drawn{(corners[1] - corners[0]).length() / std::max(std::fabs(uvSize.x), 1e-3f),
               (corners[3] - corners[0]).length() / std::max(std::fabs(uvSize.y), 1e-3f)};
    // A picture shown in part or repeated keeps its own size.
    const bool wholePicture = uvPosition == Vec2{0, 0} && uvSize == Vec2{1, 1};
    if (pictureSet_) tex = pictureTexture(ctx.renderer, wholePicture ? drawn : Vec2{});
    else tex = texture->texture(ctx.renderer, drawn);
  }
  if (!tex && (pictureSet_ || texture)) return;
  if (uvSize.x <= 0 || uvSize.y <= 0) return;
  // Split the rect where the texture repeats, so every piece samples inside 0..1.
  float u0 = uvPosition.x, u1 = uvPosition.x + uvSize.x;
  float v0 = uvPosition.y, v1 = uvPosition.y + uvSize.y;
  constexpr int kMaxTiles = 64;
  int tilesX = static_cast<int>(std::ceil(u1 - 1e-6f) - std::floor(u0));
  int tilesY = static_cast<int>(std::ceil(v1 - 1e-6f) - std::floor(v0));
  if (tilesX * tilesY > kMaxTiles * kMaxTiles) return;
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
