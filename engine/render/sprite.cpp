// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/core/threads.h"
#include "engine/files/atomic_file.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_raster_cache.h"
#include "engine/render/svg_raster.h"

namespace eng {
namespace {
constexpr size_t kMaxArtFileBytes = 16 << 20;

// The SVG root's width and height (plain numbers or px), else its viewBox size.
Vec2 svgSize(const std::string& text) {
  const std::optional<SvgRoot> root = svgRoot(text);
  if (!root) return {};
  if (root->width > 0 && root->height > 0) return {root->width, root->height};
  if (root->viewBox) return {(*root->viewBox)[2], (*root->viewBox)[3]};
  return {};
}

// Art without a see-through pixel is drawn without blending, which costs a fraction.
bool isOpaque(SDL_Surface* s) {
  if (!s->format->Amask) return true;
  SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  bool opaque = true;
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h && opaque; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      if ((row[x] >> 24) != 0xff) { opaque = false; break; }
    }
  }
  SDL_UnlockSurface(argb);
  if (argb != s) SDL_FreeSurface(argb);
  return opaque;
}

SDL_Texture* makeTexture(SDL_Renderer* renderer, SDL_Surface* s) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  if (!t) return nullptr;
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(t, isOpaque(s) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return t;
}
}  // namespace

Sprite::Sprite(std::string name, std::filesystem::path file, std::string bytes, Vec2 nativeSize,
               bool isVector, SpriteRasterCache* cache)
    : name_(std::move(name)), file_(std::move(file)), bytes_(std::move(bytes)),
      nativeSize_(nativeSize), isVector_(isVector), cache_(cache) {}

Sprite::~Sprite() {
  dropUnusedRasters();
  releaseTextures();
}

std::shared_ptr<Sprite> Sprite::load(std::string name, const std::filesystem::path& file,
                                     SpriteRasterCache* cache) {
  auto bytes = readWholeFile(file, kMaxArtFileBytes);
  if (!bytes) {
    logError("sprite ", name, ": cannot read ", logPath(file));
    return nullptr;
  }
  bool vector = file.extension() == ".svg";
  Vec2 size;
  if (vector) {
    size = svgSize(*bytes);
    if (size.x <= 0 || size.y <= 0) {
      logError(logPath(file), ": the <svg> element needs a width and height (or a viewBox)");
      return nullptr;
    }
  } else {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    if (!s) {
      logError(logPath(file), ": not a picture (", IMG_GetError(), ")");
      return nullptr;
    }
    size = {static_cast<float>(s->w), static_cast<float>(s->h)};
    SDL_FreeSurface(s);
  }
  return std::make_shared<Sprite>(std::move(name), file, std::move(*bytes), size, vector, cache);
}

int Sprite::quantisedPixels(float pixels) {
  if (!(pixels > 8)) return 8;
  float steps = std::ceil(std::log2(pixels) * 4.0f - 1e-4f);
  return static_cast<int>(std::lround(std::exp2(steps / 4.0f)));
}

SDL_Surface* Sprite::rasterise(int w, int h) {
  for (auto it = prepared_.begin(); it != prepared_.end(); ++it) {
    if (it->width == w && it->height == h) {
      SDL_Surface* made = it->surface;
      prepared_.erase(it);
      return made;
    }
  }
  if (cache_) {
    if (SDL_Surface* cached = cache_->find(bytes_, w, h)) return cached;
  }
  SDL_Surface* s = rasteriseSvg(bytes_, w, h);
  if (!s) {
    logError("sprite ", name_, ": cannot rasterise (", IMG_GetError(), ")");
    return nullptr;
  }
  if (cache_) cache_->store(bytes_, w, h, s);
  return s;
}

SDL_Texture* Sprite::texture(Renderer& drawer, Vec2 drawnPixels) {
  SDL_Renderer* renderer = drawer.sdl();
  if (owner_ != renderer) releaseTextures();
  owner_ = renderer;
  if (!isVector_) {
    if (!texture_) {
      SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
      SDL_Surface* s = IMG_Load_RW(rw, 1);
      if (!s) return nullptr;
      texture_ = makeTexture(renderer, s);
      rasterW_ = s->w;
      rasterH_ = s->h;
      SDL_FreeSurface(s);
    }
    return texture_;
  }
  // Raster along the long side of the drawn size, keeping the art's aspect; never larger than
  // the screen, where a larger raster could not show more.
  float aspect = nativeSize_.x / nativeSize_.y;
  float longSide = std::max(std::fabs(drawnPixels.x), std::fabs(drawnPixels.y));
  if (aspect >= 1) longSide = std::max(longSide, std::fabs(drawnPixels.y) * aspect);
  else longSide = std::max(longSide, std::fabs(drawnPixels.x) / aspect);
  int screen = quantisedPixels(static_cast<float>(std::max(drawer.width(), drawer.height())));
  int target = std::min({quantisedPixels(longSide), screen, 4096});
  auto sizeFor = [aspect](int side, int& w, int& h) {
    w = aspect >= 1 ? side : std::max(1, static_cast<int>(std::lround(side * aspect)));
    h = aspect >= 1 ? std::max(1, static_cast<int>(std::lround(side / aspect))) : side;
  };
  if (drawer.collecting()) {
    // Noting leaves the drop-back count alone: the frame's real draw asks again.
    int w = 0, h = 0;
    sizeFor(target, w, h);
    if (!texture_ || w > rasterW_ || h > rasterH_) drawer.requestRaster(this, w, h);
    return texture_;
  }
  // A raster much larger than anything asked for lately (the zoom came back) drops back.
  largestAsked_ = std::max(largestAsked_, target);
  bool dropBack = false;
  if (++asks_ >= kAsksBetweenDropBacks) {
    int rasterLong = std::max(rasterW_, rasterH_);
    dropBack = texture_ && static_cast<float>(rasterLong) >= static_cast<float>(largestAsked_) * kDropBackRatio;
    if (dropBack) target = largestAsked_;
    asks_ = 0;
    largestAsked_ = 0;
  }
  int w = 0, h = 0;
  sizeFor(target, w, h);
  // Keep a larger raster when drawn smaller: downscaling stays crisp, rasterising costs.
  if (texture_ && !dropBack && w <= rasterW_ && h <= rasterH_) return texture_;
  SDL_Surface* s = rasterise(w, h);
  if (!s) return texture_;
  SDL_Texture* t = makeTexture(renderer, s);
  SDL_FreeSurface(s);
  if (!t) return texture_;
  if (texture_) {
    drawer.flush();  // batched quads still name the old texture
    SDL_DestroyTexture(texture_);
  }
  texture_ = t;
  rasterW_ = w;
  rasterH_ = h;
  return texture_;
}

void Sprite::makeRastersSideBySide(const std::vector<Renderer::RasterRequest>& requests) {
  // One job a sprite, so that no two threads touch one sprite; its sizes one after another.
  std::vector<std::vector<Renderer::RasterRequest>> jobs;
  for (const Renderer::RasterRequest& r : requests) {
    auto job = std::find_if(jobs.begin(), jobs.end(), [&](const auto& j) { return j.front().sprite == r.sprite; });
    if (job == jobs.end()) {
      jobs.push_back({r});
    } else if (std::none_of(job->begin(), job->end(),
                            [&](const auto& q) { return q.width == r.width && q.height == r.height; })) {
      job->push_back(r);
    }
  }
  // The largest first: one big raster takes as long as many small ones.
  auto pixels = [](const std::vector<Renderer::RasterRequest>& job) {
    long long sum = 0;
    for (const auto& r : job) sum += static_cast<long long>(r.width) * r.height;
    return sum;
  };
  std::stable_sort(jobs.begin(), jobs.end(), [&](const auto& a, const auto& b) { return pixels(a) > pixels(b); });
  runSideBySide(jobs.size(), std::min(processorCount(), 8u), [&](size_t i) {
    for (const Renderer::RasterRequest& r : jobs[i]) {
      if (SDL_Surface* made = r.sprite->rasterise(r.width, r.height)) {
        r.sprite->prepared_.push_back({r.width, r.height, made});
      }
    }
  });
}

void Sprite::dropUnusedRasters() {
  for (const Prepared& p : prepared_) SDL_FreeSurface(p.surface);
  prepared_.clear();
}

std::size_t Sprite::textureBytes() const {
  return texture_ ? static_cast<std::size_t>(rasterW_) * rasterH_ * 4 : 0;
}

void Sprite::releaseTextures() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  rasterW_ = rasterH_ = 0;
}

}  // namespace eng
