// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/core/threads.h"
#include "engine/files/atomic_file.h"
#include "engine/render/raster_pool.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_raster_cache.h"
#include "engine/render/svg_raster.h"

namespace eng {
namespace {
constexpr size_t kMaxArtFileBytes = 16 << 20;
// A raster holds at most this many screens of pixels, and sides of at most twice the screen's
// long side (a background a little larger than the screen is still drawn from an exact one).
constexpr float kLargestRasterInScreens = 2.0f;
constexpr float kMinLargestRaster = 512.0f;
constexpr float kLongestRasterSide = 8192.0f;
// Drawn this much larger than the nearest raster, a zoom makes the next step up.
constexpr float kOutgrownRatio = 1.19f;

// The SVG root's width and height (plain numbers or px), else its viewBox size.
Vec2 svgSize(const std::string& text) {
  const std::optional<SvgRoot> root = svgRoot(text);
  if (!root) return {};
  // Both must be positive: a root with only a width falls through to the viewBox. With neither,
  // load() rejects the size returned.
  if (root->width > 0 && root->height > 0) return {root->width, root->height};
  if (root->viewBox) return {(*root->viewBox)[2], (*root->viewBox)[3]};
  return {};
}

// The layout textures are made in: the screen's own on every renderer we draw with, so that a
// copy moves pixels without rearranging their channels.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// Art without a see-through pixel is drawn without blending, which costs a fraction.
bool isOpaque(SDL_Surface* s) {
  if (!s->format->Amask) return true;
  bool opaque = true;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h && opaque; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] & s->format->Amask) != s->format->Amask) { opaque = false; break; }
    }
  }
  SDL_UnlockSurface(s);
  return opaque;
}

// The surface ready to become a texture, on whichever thread made it: in the textures' layout
// (itself, or a converted copy that replaces it) and blended only where it has see-through
// pixels, which the texture made of it takes over.
SDL_Surface* readyForTexture(SDL_Surface* s) {
  if (s && s->format->format != kTextureFormat) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, kTextureFormat, 0);
    SDL_FreeSurface(s);
    s = converted;
  }
  if (s) SDL_SetSurfaceBlendMode(s, isOpaque(s) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return s;
}

// The largest rectangle about the middle, shrunk evenly from the opaque cross through the
// centre, in which every pixel is opaque: the part of a window or card that hides what lies
// under it. In fractions of the surface, a pixel in from its edge; none for a see-through centre.
std::optional<SDL_FRect> opaqueInteriorOf(SDL_Surface* s) {
  const int w = s->w, h = s->h, cx = w / 2, cy = h / 2;
  if (s->format->format != kTextureFormat || w < 3 || h < 3) return std::nullopt;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  if (SDL_GetSurfaceBlendMode(s, &mode) == 0 && mode == SDL_BLENDMODE_NONE) return SDL_FRect{0, 0, 1, 1};
  SDL_LockSurface(s);
  const auto opaque = [&](int x, int y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    return (row[x] & s->format->Amask) == s->format->Amask;
  };
  // Each row's opaque run through the centre column, from `from[y]` to `to[y]` (exclusive).
  std::vector<int> from(static_cast<std::size_t>(h), cx), to(static_cast<std::size_t>(h), cx);
  for (int y = 0; y < h; ++y) {
    if (!opaque(cx, y)) continue;
    int a = cx, b = cx + 1;
    while (a > 0 && opaque(a - 1, y)) --a;
    while (b < w && opaque(b, y)) ++b;
    from[static_cast<std::size_t>(y)] = a;
    to[static_cast<std::size_t>(y)] = b;
  }
  SDL_UnlockSurface(s);
  int top = cy, bottom = cy + 1;
  const auto rowOpen = [&](int y) { return to[static_cast<std::size_t>(y)] > from[static_cast<std::size_t>(y)]; };
  if (!rowOpen(cy)) return std::nullopt;
  while (top > 0 && rowOpen(top - 1)) --top;
  while (bottom < h && rowOpen(bottom)) ++bottom;
  const int left = from[static_cast<std::size_t>(cy)], right = to[static_cast<std::size_t>(cy)];
  // Shrink the cross's box evenly until every row within it is opaque across it.
  for (int in = 1; 2 * in < std::min(right - left, bottom - top); ++in) {
    bool whole = true;
    for (int y = top + in; y < bottom - in && whole; ++y) {
      whole = from[static_cast<std::size_t>(y)] <= left + in && to[static_cast<std::size_t>(y)] >= right - in;
    }
    if (whole) {
      const float fw = static_cast<float>(w), fh = static_cast<float>(h);
      return SDL_FRect{(left + in) / fw, (top + in) / fh, (right - left - 2 * in) / fw, (bottom - top - 2 * in) / fh};
    }
  }
  return std::nullopt;
}

SDL_Texture* makeTexture(SDL_Renderer* renderer, SDL_Surface* s) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}
}  // namespace

Sprite::Pending::~Pending() {
  if (surface) SDL_FreeSurface(surface);
}

Sprite::Sprite(std::string name, std::filesystem::path file, std::string bytes, Vec2 nativeSize,
               bool isVector, SpriteRasterCache* cache, RasterPool* pool)
    : name_(std::move(name)), file_(std::move(file)), bytes_(std::make_shared<const std::string>(std::move(bytes))),
      nativeSize_(nativeSize), isVector_(isVector), cache_(cache), pool_(pool) {}

// SDL_DestroyRenderer frees its textures as well, so a sprite holding one must go before its
// renderer.
Sprite::~Sprite() {
  dropUnusedRasters();
  releaseTextures();
}

std::shared_ptr<Sprite> Sprite::load(std::string name, const std::filesystem::path& file,
                                     SpriteRasterCache* cache, RasterPool* pool) {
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
  return std::make_shared<Sprite>(std::move(name), file, std::move(*bytes), size, vector, cache, pool);
}

// Rounds up to quarter powers of two, so slow zooming reuses a raster: 100 gives 27 quarter steps,
// 2^6.75, hence 108. The small subtraction keeps an exact step such as 256 from being pushed to
// the next by float error. The negated test also sends NaN to 8.
int Sprite::quantisedPixels(float pixels) {
  if (!(pixels > 8)) return 8;
  float steps = std::ceil(std::log2(pixels) * 4.0f - 1e-4f);
  return static_cast<int>(std::lround(std::exp2(steps / 4.0f)));
}

namespace {
// The raster of `bytes` at exactly that size: from the cache, or made and stored there.
SDL_Surface* rasteriseThrough(SpriteRasterCache* cache, const std::string& name, const std::string& bytes, int w,
                              int h) {
  if (cache) {
    if (SDL_Surface* cached = cache->find(bytes, w, h)) return readyForTexture(cached);
  }
  SDL_Surface* s = readyForTexture(rasteriseSvgExactly(bytes, w, h));
  if (!s) {
    logError("sprite ", name, ": cannot rasterise at ", w, "x", h, " (", IMG_GetError(), ")");
    return nullptr;
  }
  if (cache) cache->store(bytes, w, h, s);
  return s;
}
}  // namespace

SDL_Surface* Sprite::rasterise(int w, int h) {
  for (auto it = prepared_.begin(); it != prepared_.end(); ++it) {
    if (it->width == w && it->height == h) {
      SDL_Surface* made = it->surface;
      prepared_.erase(it);
      return made;
    }
  }
  return rasteriseThrough(cache_, name_, *bytes_, w, h);
}

void Sprite::exactSize(const Renderer& renderer, Vec2 drawn, int& w, int& h) const {
  float fw = std::max(1.0f, std::fabs(drawn.x)), fh = std::max(1.0f, std::fabs(drawn.y));
  // A sprite zoomed far beyond the screen is drawn from a raster of a few screens' pixels,
  // scaled: a larger one would cost more memory than it could show.
  const float screen = static_cast<float>(renderer.width()) * static_cast<float>(renderer.height());
  const float mostPixels = std::max(kMinLargestRaster * kMinLargestRaster, kLargestRasterInScreens * screen);
  const float longest = std::min(kLongestRasterSide, 2.0f * static_cast<float>(std::max(renderer.width(), renderer.height())));
  float shrink = std::min({1.0f, std::sqrt(mostPixels / (fw * fh)), longest / std::max(fw, fh)});
  w = std::max(1, static_cast<int>(std::lround(fw * shrink)));
  h = std::max(1, static_cast<int>(std::lround(fh * shrink)));
}

SDL_Texture* Sprite::bitmapTexture(Renderer& drawer) {
  if (rasters_.empty()) {
    SDL_Renderer* renderer = drawer.sdl();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_->data(), static_cast<int>(bytes_->size()));
    SDL_Surface* s = readyForTexture(IMG_Load_RW(rw, 1));
    if (!s) return nullptr;
    if (SDL_Texture* t = makeTexture(renderer, s)) {
      rasters_[key(s->w, s->h)] = {t, s->w, s->h, 0};
      drawer.notePixelsChanged();
    }
    SDL_FreeSurface(s);
  }
  if (rasters_.empty()) return nullptr;
  Raster& r = rasters_.begin()->second;
  lastW_ = r.width;
  lastH_ = r.height;
  return r.texture;
}

Sprite::Raster* Sprite::adopt(Renderer& drawer, SDL_Surface* surface, int w, int h, int draw) {
  if (!surface) return nullptr;
  // Found once, from a raster large enough to tell the art's edge in fractions of its size.
  if (!interiorFound_ && w >= kInteriorFromSide && h >= kInteriorFromSide) {
    interior_ = opaqueInteriorOf(surface);
    interiorFound_ = true;
  }
  SDL_Texture* t = makeTexture(drawer.sdl(), surface);
  SDL_FreeSurface(surface);
  if (!t) return nullptr;
  drawer.notePixelsChanged();
  Raster& r = rasters_[key(w, h)];
  if (r.texture) SDL_DestroyTexture(r.texture);  // never in use: a size has one raster
  r = {t, w, h, draw};
  return &r;
}

void Sprite::takeFinishedRasters(Renderer& drawer, int draw) {
  std::erase_if(pending_, [&](std::shared_ptr<Pending>& p) {
    if (!p->done.load(std::memory_order_acquire)) return false;
    if (!rasters_.count(key(p->width, p->height))) adopt(drawer, std::exchange(p->surface, nullptr), p->width, p->height, draw);
    return true;
  });
}

bool Sprite::pending(int w, int h) const {
  return std::any_of(pending_.begin(), pending_.end(), [&](const auto& p) { return p->width == w && p->height == h; });
}

void Sprite::makeOnPool(int w, int h) {
  if (pending(w, h)) return;
  auto job = std::make_shared<Pending>();
  job->width = w;
  job->height = h;
  pending_.push_back(job);
  pool_->post([job, bytes = bytes_, cache = cache_, name = name_] {
    job->surface = rasteriseThrough(cache, name, *bytes, job->width, job->height);
    job->done.store(true, std::memory_order_release);
  });
}

Sprite::Raster* Sprite::nearest(int w, int h) {
  Raster* best = nullptr;
  double bestDistance = 0;
  const double wanted = std::log(static_cast<double>(w) * h);
  for (auto& [k, r] : rasters_) {
    const double distance = std::fabs(std::log(static_cast<double>(r.width) * r.height) - wanted);
    if (!best || distance < bestDistance) best = &r, bestDistance = distance;
  }
  return best;
}

SDL_Texture* Sprite::use(Raster& r, int draw) {
  r.lastDraw = draw;
  lastW_ = r.width;
  lastH_ = r.height;
  return r.texture;
}

SDL_Texture* Sprite::texture(Renderer& drawer, Vec2 drawnPixels) {
  SDL_Renderer* renderer = drawer.sdl();
  if (owner_ != renderer) releaseTextures();
  owner_ = renderer;
  if (!isVector_) return bitmapTexture(drawer);
  const int draw = drawer.drawCount();
  int w = 0, h = 0;
  exactSize(drawer, drawnPixels, w, h);
  if (!pending_.empty()) takeFinishedRasters(drawer, draw);
  const auto exact = rasters_.find(key(w, h));
  if (drawer.collecting()) {
    // Noting leaves the settling alone: the frame's real draw asks again.
    if (exact == rasters_.end() && !pending(w, h)) drawer.requestRaster(this, w, h);
    Raster* shown = exact != rasters_.end() ? &exact->second : nearest(w, h);
    return shown ? shown->texture : nullptr;
  }
  if (exact != rasters_.end()) return use(exact->second, draw);

  Asked& asked = asked_[key(w, h)];
  if (asked.last < draw - 1 || asked.since == 0) asked.since = draw;
  asked.last = draw;
  const bool prepared = std::any_of(prepared_.begin(), prepared_.end(),
                                    [&](const Prepared& p) { return p.width == w && p.height == h; });
  Raster* shown = nearest(w, h);
  const bool settled = draw - asked.since + 1 >= kSettleDraws;
  if (!shown || prepared || (settled && !pool_)) {
    if (Raster* made = adopt(drawer, rasterise(w, h), w, h, draw)) return use(*made, draw);
    return shown ? use(*shown, draw) : nullptr;
  }
  if (settled) {
    makeOnPool(w, h);
  } else if (std::max(w, h) > std::max(shown->width, shown->height) * kOutgrownRatio) {
    // Drawn noticeably larger than any raster (a zoom in): a step up keeps it sharp until the
    // size settles.
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    const int side = quantisedPixels(static_cast<float>(std::max(w, h)));
    const int sw = aspect >= 1 ? side : std::max(1, static_cast<int>(std::lround(side * aspect)));
    const int sh = aspect >= 1 ? std::max(1, static_cast<int>(std::lround(side / aspect))) : side;
    if (pool_) {
      makeOnPool(sw, sh);
    } else if (Raster* made = adopt(drawer, rasterise(sw, sh), sw, sh, draw)) {
      shown = made;
    }
  }
  return use(*shown, draw);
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

std::size_t Sprite::textureCount() const { return rasters_.size(); }

std::size_t Sprite::textureBytes() const {
  std::size_t bytes = 0;
  for (const auto& [k, r] : rasters_) bytes += static_cast<std::size_t>(r.width) * r.height * 4;
  return bytes;
}

void Sprite::dropTexturesUnusedSince(int draw) {
  // A bitmap has its one texture, made once.
  if (isVector_) {
    std::erase_if(rasters_, [&](auto& entry) {
      if (entry.second.lastDraw >= draw) return false;
      SDL_DestroyTexture(entry.second.texture);
      return true;
    });
  }
  std::erase_if(asked_, [&](const auto& entry) { return entry.second.last < draw; });
}

std::optional<int> Sprite::oldestTextureDraw() const {
  if (!isVector_ || rasters_.empty()) return std::nullopt;
  int oldest = rasters_.begin()->second.lastDraw;
  for (const auto& [k, r] : rasters_) oldest = std::min(oldest, r.lastDraw);
  return oldest;
}

void Sprite::releaseTextures() {
  for (auto& [k, r] : rasters_) SDL_DestroyTexture(r.texture);
  rasters_.clear();
  asked_.clear();
  lastW_ = lastH_ = 0;
}

}  // namespace eng
