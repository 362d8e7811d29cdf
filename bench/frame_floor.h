// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floor of a drawn frame: what the same frame costs drawn the cheapest exact way with bare
// SDL calls. Every polygon the renderer was given is noted; before the replay is timed, each
// picture on a rectangle gets a texture of exactly the pixels it covers (made once, and kept
// while frames keep drawing it), so the replay copies it without scaling, with the blend mode
// and smoothing the game gives its texture (opaque art without blending, unless tinted
// see-through) and its tint, clipped to its masks' bounds. Plain colours are filled; turned
// pictures are copied turned, or drawn as two triangles where the game finds those cheaper
// (eng::turnedCheaperAsTriangles); what no copy can draw (turns about x or y, cut polygons) is
// replayed as the same triangles. Textures are the renderer's, so the floor is measured on the
// same screen.

#include <SDL.h>

#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/render/quad_copy.h"
#include "engine/render/renderer.h"

namespace bench {

class FrameFloor {
 public:
  explicit FrameFloor(eng::Renderer& renderer) : renderer_(renderer) {
    renderer_.onDraw = [this](SDL_Texture* t, const eng::ScreenVertex* v, int count, SDL_Rect inView) {
      note(t, v, count, inView);
    };
  }
  ~FrameFloor() {
    renderer_.onDraw = nullptr;
    for (auto& [key, exact] : exact_) SDL_DestroyTexture(exact.texture);
  }
  FrameFloor(const FrameFloor&) = delete;
  FrameFloor& operator=(const FrameFloor&) = delete;

  /// Forgets the noted polygons; call before the frame to be replayed is drawn.
  void beginFrame() { draws_.clear(); }
  /// Keeps the polygons noted so far for every later replay and notes no more.
  void stopNoting() { renderer_.onDraw = nullptr; }
  /// Polygons noted since beginFrame() that show on the screen.
  std::size_t drawCount() const { return draws_.size(); }

  /// Makes the exact textures the noted frame lacks and drops those it no longer uses. Untimed.
  void prepare() {
    ++frame_;
    for (Draw& d : draws_) {
      if (!d.copy || !d.texture) continue;
      const Key key{d.texture, d.copy->source.x, d.copy->source.y, d.copy->source.w, d.copy->source.h,
                    static_cast<int>(d.copy->target.w), static_cast<int>(d.copy->target.h)};
      auto found = exact_.find(key);
      if (found == exact_.end()) found = exact_.emplace(key, Exact{makeExact(d), 0}).first;
      found->second.lastFrame = frame_;
      d.exact = found->second.texture;
    }
    // A texture not drawn in the last frames (a pinch moves on through its sizes) goes.
    for (auto it = exact_.begin(); it != exact_.end();) {
      if (it->second.lastFrame < frame_ - kKeepFrames) {
        SDL_DestroyTexture(it->second.texture);
        it = exact_.erase(it);
      } else {
        ++it;
      }
    }
  }

  /// Draws the noted frame the cheapest exact way; the caller times it.
  void replay(SDL_Color clear) {
    SDL_Renderer* sdl = renderer_.sdl();
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(sdl);
    const SDL_Rect screen{0, 0, renderer_.width(), renderer_.height()};
    for (const Draw& d : draws_) {
      SDL_RenderSetClipRect(sdl, SDL_RectEquals(&d.inView, &screen) ? nullptr : &d.inView);
      if (d.copy) replayCopy(d);
      else replayTriangles(d);
    }
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_RenderFlush(sdl);
  }

 private:
  static constexpr int kKeepFrames = 2;

  struct Draw {
    SDL_Texture* texture;
    std::vector<eng::ScreenVertex> vertices;
    SDL_Rect inView;
    std::optional<eng::QuadCopy> copy;
    SDL_Texture* exact = nullptr;
  };
  using Key = std::tuple<SDL_Texture*, int, int, int, int, int, int>;
  struct Exact {
    SDL_Texture* texture;
    int lastFrame;
  };

  void note(SDL_Texture* texture, const eng::ScreenVertex* v, int count, SDL_Rect inView) {
    if (inView.w <= 0 || inView.h <= 0) return;
    Draw d{texture, {v, v + count}, inView, std::nullopt};
    float lo[2] = {v[0].position.x, v[0].position.y}, hi[2] = {lo[0], lo[1]};
    for (int i = 1; i < count; ++i) {
      lo[0] = std::min(lo[0], v[i].position.x), lo[1] = std::min(lo[1], v[i].position.y);
      hi[0] = std::max(hi[0], v[i].position.x), hi[1] = std::max(hi[1], v[i].position.y);
    }
    if (hi[0] <= inView.x || hi[1] <= inView.y || lo[0] >= inView.x + inView.w || lo[1] >= inView.y + inView.h) return;
    if (count == 4) {
      int w = 1, h = 1;
      if (texture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        d.copy = eng::findQuadCopy(v, w, h);
      } else {
        eng::ScreenVertex q[4];
        const eng::Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) q[i] = {v[i].position, uv[i], v[i].color};
        d.copy = eng::findQuadCopy(q, 1, 1);
      }
      if (d.copy && d.copy->empty()) return;
      // A turned plain colour is one fill only where it covers all in view (a sky behind all).
      if (d.copy && !texture && !d.copy->upright() && !eng::quadCovers(v, inView)) d.copy.reset();
    }
    draws_.push_back(std::move(d));
  }

  // The texture's part the copy shows, scaled once to exactly the pixels it covers.
  SDL_Texture* makeExact(const Draw& d) {
    SDL_Renderer* sdl = renderer_.sdl();
    const int w = static_cast<int>(d.copy->target.w), h = static_cast<int>(d.copy->target.h);
    SDL_Texture* exact = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!exact) return nullptr;
    SDL_BlendMode own = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(d.texture, &own);
    SDL_SetTextureBlendMode(d.texture, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(sdl, exact);
    SDL_RenderCopy(sdl, d.texture, &d.copy->source, nullptr);
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_SetTextureBlendMode(d.texture, own);
    SDL_SetTextureBlendMode(exact, own);
    // A turned copy smooths its pixels as the game's texture asks.
    SDL_ScaleMode scaling = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(d.texture, &scaling);
    SDL_SetTextureScaleMode(exact, scaling);
    return exact;
  }

  void replayCopy(const Draw& d) {
    SDL_Renderer* sdl = renderer_.sdl();
    const SDL_Color c = d.copy->color;
    if (!d.texture) {
      SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
      SDL_SetRenderDrawBlendMode(sdl, c.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      if (d.copy->upright()) SDL_RenderFillRectF(sdl, &d.copy->target);
      else SDL_RenderFillRect(sdl, &d.inView);
      return;
    }
    if (!d.exact) return;
    SDL_BlendMode own = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(d.exact, &own);
    if (c.a < 255 && own == SDL_BLENDMODE_NONE) SDL_SetTextureBlendMode(d.exact, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(d.exact, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(d.exact, c.a);
    if (d.copy->upright()) {
      SDL_RenderCopyF(sdl, d.exact, nullptr, &d.copy->target);
    } else if (eng::turnedCheaperAsTriangles(*d.copy, own == SDL_BLENDMODE_NONE && c.a == 255)) {
      exactTriangles(d);
    } else {
      SDL_RenderCopyExF(sdl, d.exact, nullptr, &d.copy->target, d.copy->angle, nullptr, d.copy->flip);
    }
    SDL_SetTextureColorMod(d.exact, 255, 255, 255);
    SDL_SetTextureAlphaMod(d.exact, 255);
    SDL_SetTextureBlendMode(d.exact, own);
  }

  // A turned copy as the two triangles of its quad, from its exact texture.
  void exactTriangles(const Draw& d) {
    int w = 1, h = 1;
    SDL_QueryTexture(d.texture, nullptr, nullptr, &w, &h);
    const SDL_Rect& part = d.copy->source;
    SDL_Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
      const eng::ScreenVertex& v = d.vertices[static_cast<std::size_t>(i)];
      corners[i] = {{v.position.x, v.position.y}, d.copy->color,
                    {(v.uv.x * static_cast<float>(w) - static_cast<float>(part.x)) / static_cast<float>(part.w),
                     (v.uv.y * static_cast<float>(h) - static_cast<float>(part.y)) / static_cast<float>(part.h)}};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureColorMod(d.exact, 255, 255, 255);
    SDL_SetTextureAlphaMod(d.exact, 255);
    SDL_RenderGeometry(renderer_.sdl(), d.exact, corners, 4, indices, 6);
  }

  void replayTriangles(const Draw& d) {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    bool translucent = false;
    for (const eng::ScreenVertex& v : d.vertices) {
      const SDL_Color c = eng::toSdlColor(v.color);
      translucent = translucent || c.a < 255;
      vertices.push_back({{v.position.x, v.position.y}, c, {v.uv.x, v.uv.y}});
    }
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_BlendMode own = SDL_BLENDMODE_NONE;
    if (d.texture) SDL_GetTextureBlendMode(d.texture, &own);
    if (d.texture && translucent && own == SDL_BLENDMODE_NONE) SDL_SetTextureBlendMode(d.texture, SDL_BLENDMODE_BLEND);
    if (!d.texture) SDL_SetRenderDrawBlendMode(renderer_.sdl(), translucent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_.sdl(), d.texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    if (d.texture) SDL_SetTextureBlendMode(d.texture, own);
  }

  eng::Renderer& renderer_;
  std::vector<Draw> draws_;
  std::map<Key, Exact> exact_;
  int frame_ = 0;
};

}  // namespace bench
