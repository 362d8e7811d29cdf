// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace eng {
namespace {
// The design is portrait 750 x 1334; a window leaves room for the desktop's panels.
constexpr float kDesignAspect = 750.0f / 1334.0f;
constexpr float kDesktopShare = 0.9f;

SDL_Color toSdl(Color c) {
  auto byte = [](float f) { return static_cast<Uint8>(std::lround(clamp01(f) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
}  // namespace

std::unique_ptr<Renderer> Renderer::create(const WindowOptions& options) {
  std::unique_ptr<Renderer> r(new Renderer());
  if (options.headless) {
    r->width_ = options.width > 0 ? options.width : 750;
    r->height_ = options.height > 0 ? options.height : 1334;
    r->offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, r->width_, r->height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!r->offscreen_) {
      logError("cannot make the offscreen surface: ", SDL_GetError());
      return nullptr;
    }
    r->renderer_ = SDL_CreateSoftwareRenderer(r->offscreen_);
  } else {
    int w = options.width, h = options.height;
    if (w <= 0 || h <= 0) {
      SDL_Rect usable{0, 0, 750, 1334};
      SDL_GetDisplayUsableBounds(0, &usable);
      h = static_cast<int>(usable.h * kDesktopShare);
      w = static_cast<int>(h * kDesignAspect);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    r->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!r->window_) {
      logError("cannot open a window: ", SDL_GetError());
      return nullptr;
    }
    r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r->renderer_) {
    logError("cannot make a renderer: ", SDL_GetError());
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  r->software_ = SDL_GetRendererInfo(r->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  r->refreshSize();
  r->white_ = SDL_CreateTexture(r->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  Uint32 whitePixel = 0xffffffff;
  SDL_UpdateTexture(r->white_, nullptr, &whitePixel, 4);
  SDL_SetTextureBlendMode(r->white_, SDL_BLENDMODE_BLEND);
  return r;
}

Renderer::~Renderer() {
  if (white_) SDL_DestroyTexture(white_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (offscreen_) SDL_FreeSurface(offscreen_);
  if (window_) SDL_DestroyWindow(window_);
}

bool Renderer::refreshSize() {
  int w = width_, h = height_;
  if (window_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  bool changed = w != width_ || h != height_;
  width_ = w;
  height_ = h;
  return changed;
}

void Renderer::beginFrame(Color clear) {
  SDL_Color c = toSdl(clear);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
  masks_.clear();
}

namespace {

// SDL's software renderer (the only one headless, and the fallback on a desktop) has two faults
// we steer around. It copies an axis-aligned textured quad as a plain rectangle, and that copy
// draws a turned or mirrored texture half a turn off and large scaled ones with seams; and its
// triangle rasteriser overflows (and crashes) on large triangles of large textures. So textured
// polygons reach it cut to the screen, in cells of at most kSoftwareCell pixels, and an
// axis-aligned quad as a fan of four triangles around its centre.
constexpr float kSoftwareCell = 256;

bool isAxisAlignedQuad(const std::vector<ScreenVertex>& v) {
  if (v.size() != 4) return false;
  for (int i = 0; i < 4; ++i) {
    Vec2 d = v[(i + 1) % 4].position - v[i].position;
    if (std::fabs(d.x) > 1e-3f && std::fabs(d.y) > 1e-3f) return false;
  }
  return true;
}

std::vector<Vec2> rectPolygon(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

}  // namespace

void Renderer::emit(SDL_Texture* texture, const ScreenVertex* v, int count) {
  if (count < 3) return;
  if (!software_ || !texture) {
    append(texture, v, count);
    return;
  }
  float w = static_cast<float>(width_), h = static_cast<float>(height_);
  std::vector<ScreenVertex> polygon(v, v + count);
  bool onScreen = std::all_of(v, v + count, [&](const ScreenVertex& p) {
    return p.position.x >= 0 && p.position.y >= 0 && p.position.x <= w && p.position.y <= h;
  });
  if (!onScreen) polygon = clipPolygon(polygon, rectPolygon(0, 0, w, h));
  if (polygon.size() < 3) return;
  Vec2 lo = polygon[0].position, hi = lo;
  for (const ScreenVertex& p : polygon) {
    lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
    hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
  }
  if (hi.x - lo.x <= kSoftwareCell && hi.y - lo.y <= kSoftwareCell) {
    appendSoftwarePiece(texture, polygon);
    return;
  }
  for (float y = lo.y; y < hi.y; y += kSoftwareCell) {
    for (float x = lo.x; x < hi.x; x += kSoftwareCell) {
      auto piece = clipPolygon(polygon, rectPolygon(x, y, std::min(x + kSoftwareCell, hi.x), std::min(y + kSoftwareCell, hi.y)));
      if (piece.size() >= 3) appendSoftwarePiece(texture, piece);
    }
  }
}

void Renderer::appendSoftwarePiece(SDL_Texture* texture, const std::vector<ScreenVertex>& v) {
  if (!isAxisAlignedQuad(v)) {
    append(texture, v.data(), static_cast<int>(v.size()));
    return;
  }
  ScreenVertex centre{(v[0].position + v[2].position) * 0.5f, (v[0].uv + v[2].uv) * 0.5f, v[0].color};
  for (int i = 0; i < 4; ++i) {
    ScreenVertex triangle[3] = {centre, v[i], v[(i + 1) % 4]};
    append(texture, triangle, 3);
  }
}

void Renderer::append(SDL_Texture* texture, const ScreenVertex* v, int count) {
  if (!texture) texture = white_;
  if (texture != batchTexture_) {
    flush();
    batchTexture_ = texture;
  }
  int base = static_cast<int>(batchVertices_.size());
  for (int i = 0; i < count; ++i) {
    batchVertices_.push_back({{v[i].position.x, v[i].position.y}, toSdl(v[i].color), {v[i].uv.x, v[i].uv.y}});
  }
  for (int i = 1; i + 1 < count; ++i) {
    batchIndices_.push_back(base);
    batchIndices_.push_back(base + i);
    batchIndices_.push_back(base + i + 1);
  }
}

void Renderer::drawPolygon(SDL_Texture* texture, const ScreenVertex* vertices, int count) {
  if (masks_.empty()) {
    emit(texture, vertices, count);
    return;
  }
  auto clipped = clipPolygon(std::vector<ScreenVertex>(vertices, vertices + count), masks_.back());
  emit(texture, clipped.data(), static_cast<int>(clipped.size()));
}

void Renderer::pushMask(const std::vector<Vec2>& polygon) {
  if (masks_.empty()) {
    masks_.push_back(polygon);
    return;
  }
  std::vector<ScreenVertex> subject;
  for (Vec2 p : polygon) subject.push_back({p, {}, {}});
  std::vector<Vec2> merged;
  for (auto& v : clipPolygon(subject, masks_.back())) merged.push_back(v.position);
  masks_.push_back(std::move(merged));  // may be empty: then nothing inside draws
}

void Renderer::popMask() {
  if (!masks_.empty()) masks_.pop_back();
}

void Renderer::drawScreenOverlay(SDL_Texture* texture, Color color) {
  float w = static_cast<float>(width_), h = static_cast<float>(height_);
  ScreenVertex quad[4] = {{{0, 0}, {0, 0}, color}, {{w, 0}, {1, 0}, color},
                          {{w, h}, {1, 1}, color}, {{0, h}, {0, 1}, color}};
  auto saved = std::move(masks_);
  masks_.clear();
  emit(texture, quad, 4);
  masks_ = std::move(saved);
}

void Renderer::flush() {
  if (batchIndices_.empty()) return;
  SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(),
                     static_cast<int>(batchVertices_.size()), batchIndices_.data(),
                     static_cast<int>(batchIndices_.size()));
  batchVertices_.clear();
  batchIndices_.clear();
}

Picture Renderer::readPixels(SDL_Rect region) {
  flush();
  SDL_Rect full{0, 0, width_, height_};
  SDL_Rect r;
  if (!SDL_IntersectRect(&region, &full, &r)) return {};
  Picture pic;
  pic.width = r.w;
  pic.height = r.h;
  pic.rgb.resize(static_cast<size_t>(r.w) * r.h * 3);
  if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGB24, pic.rgb.data(), r.w * 3) != 0) {
    logWarning("cannot read the drawn frame: ", SDL_GetError());
    return {};
  }
  return pic;
}

void Renderer::present() {
  flush();
  SDL_RenderPresent(renderer_);
}

}  // namespace eng
