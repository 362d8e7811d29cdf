// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window and the SDL renderer, and the only place that draws. A picture on a rectangle,
// upright or turned in the screen's plane, is copied with SDL's rectangle copy (rectangular
// masks through the clip rectangle); everything else is drawn as textured, tinted triangles
// through SDL_RenderGeometry, clipped on the CPU against the stack of mask polygons, batched
// while the texture stays the same. Opaque textures are drawn without blending.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/image/picture.h"

namespace eng {

class Sprite;

/// Which SDL renderer draws the window.
enum class RendererChoice {
  automatic,  // the accelerated one, unless the GL driver itself draws in software
  gpu,        // the accelerated one wherever there is one
  software,   // SDL's own software renderer
};

/// "auto", "gpu" or "software" (the words of the renderer setting).
std::optional<RendererChoice> parseRendererChoice(std::string_view word);

/// Whether a GL_RENDERER string names a driver that rasterises on the processor (Mesa's
/// llvmpipe, softpipe and swrast, SwiftShader): SDL's own software renderer draws the same
/// for a fraction of its work.
bool isSoftwareGl(std::string_view glRenderer);

struct WindowOptions {
  bool headless = false;   // no window: draw into an offscreen surface
  bool fullscreen = false;
  int width = 0, height = 0;  // 0: a portrait window that fits the desktop
  std::string title = "Plomet";
  RendererChoice renderer = RendererChoice::automatic;
};

/// A vertex in screen pixels of the renderer (origin top left, y down).
struct ScreenVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

class Renderer {
 public:
  /// Null (with a log line) when no window or renderer can be made.
  static std::unique_ptr<Renderer> create(const WindowOptions& options);
  ~Renderer();

  SDL_Renderer* sdl() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  bool headless() const { return window_ == nullptr; }
  /// Drawable size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  /// Re-reads the drawable size (after a window resize); true when it changed.
  bool refreshSize();

  void beginFrame(Color clear);
  /// How many frames beginFrame() has begun: the clock by which sprites tell a settled size. A
  /// loop that rests leaves it as it is.
  int drawCount() const { return drawCount_; }
  /// A convex polygon (3 to 8 vertices, any winding) with one texture; null texture draws white.
  void drawPolygon(SDL_Texture* texture, const ScreenVertex* vertices, int count);
  void drawQuad(SDL_Texture* texture, const ScreenVertex quad[4]) { drawPolygon(texture, quad, 4); }

  /// An opaque rectangle (screen pixels) that the graphic at `order` in the frame's drawing
  /// order paints: what is drawn before it wholly inside it is hidden, so it is not drawn.
  struct Cover {
    SDL_FRect rect;
    int order;
  };
  /// The frame's covers; beginFrame() forgets them.
  void setCovers(std::vector<Cover> covers) { covers_ = std::move(covers); }
  /// The place in the frame's drawing order of what is drawn from now on.
  void setDrawOrder(int order) { drawOrder_ = order; }

  /// Clips everything drawn until the matching pop to the convex polygon (screen pixels),
  /// intersected with the masks already pushed.
  void pushMask(const std::vector<Vec2>& polygon);
  void popMask();

  /// The whole screen tinted: a texture (or white) drawn over everything with that colour.
  void drawScreenOverlay(SDL_Texture* texture, Color color);
  /// Sends the batched triangles to SDL.
  void flush();
  /// The drawn frame inside the rectangle (pixels, origin top left), before present.
  Picture readPixels(SDL_Rect region);
  void present();

  /// A raster a sprite lacks, noted while collecting.
  struct RasterRequest {
    Sprite* sprite;
    int width, height;
  };
  /// From here to endCollecting() nothing is drawn, and sprites note the rasters they lack
  /// instead of making them, so that a frame's missing rasters can be made side by side.
  void beginCollecting() { collecting_ = true; }
  bool collecting() const { return collecting_; }
  void requestRaster(Sprite* sprite, int width, int height) { requests_.push_back({sprite, width, height}); }
  std::vector<RasterRequest> endCollecting();

  /// Told of every polygon drawn: its texture, its corners and the part of the screen its masks
  /// leave in view (their bounds), for measuring tools that replay a frame with bare SDL calls.
  std::function<void(SDL_Texture* texture, const ScreenVertex* vertices, int count, SDL_Rect inView)> onDraw;

  /// Collects (see beginCollecting) and folds everything that would be drawn — the clear
  /// colour, each polygon's texture, corners, texture coordinates and tints, the masks and the
  /// overlays — into a signature, until endSigning(). A frame whose signature equals that of
  /// the frame shown shows the same picture, and need not be drawn.
  void beginSigning(Color clear);
  /// The signature; call endCollecting() for the rasters noted on the way.
  std::uint64_t endSigning();
  /// A texture was made or its pixels changed: a texture at a freed one's address must not
  /// look the same to the signature.
  void notePixelsChanged() { ++pixelGeneration_; }
  /// Something drawn is still settling on its final texture (a photograph's copy at its drawn
  /// size is made after a few draws at that size): the frame must be drawn although it looks
  /// the same, so that the draws are counted. Noted while signing.
  void noteSettling() { settling_ = true; }
  /// Whether something noted that it is settling since beginSigning().
  bool settling() const { return settling_; }

 private:
  Renderer() = default;
  /// Draws a quad with SDL's rectangle copy when that is exact; false when it needs triangles.
  bool drawAsCopy(SDL_Texture* texture, const ScreenVertex* quad);
  /// The whole pixels of the screen inside the innermost mask's bounds (empty when it hides all).
  SDL_Rect maskedView() const;
  /// SDL's clip rectangle, set only when it changes (null: none).
  void setClip(const SDL_Rect* clip);
  /// Blends an opaque texture while it is drawn see-through.
  class BlendFor {
   public:
    BlendFor(SDL_Texture* texture, bool translucent);
    ~BlendFor();
    BlendFor(const BlendFor&) = delete;
    BlendFor& operator=(const BlendFor&) = delete;

   private:
    SDL_Texture* texture_;
    SDL_BlendMode own_ = SDL_BLENDMODE_BLEND;
  };
  void emit(SDL_Texture* texture, const ScreenVertex* vertices, int count);
  /// A textured piece for the software rasteriser, already small and on the screen.
  void appendSoftwarePiece(SDL_Texture* texture, const std::vector<ScreenVertex>& vertices);
  /// Adds the polygon to the batch as a fan of triangles.
  void append(SDL_Texture* texture, const ScreenVertex* vertices, int count);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* offscreen_ = nullptr;
  SDL_Texture* white_ = nullptr;
  bool software_ = false;  // SDL's own software rasteriser, with its rectangle shortcut
  int width_ = 0, height_ = 0;
  int drawCount_ = 0;
  std::vector<Cover> covers_;
  int drawOrder_ = 0;
  /// Whether a cover drawn later hides the whole polygon.
  bool hiddenUnderCover(const ScreenVertex* vertices, int count) const;
  std::vector<std::vector<Vec2>> masks_;  // each already intersected with the ones below
  bool clipped_ = false;
  SDL_Rect clip_{};
  SDL_Texture* batchTexture_ = nullptr;
  bool batchTranslucent_ = false;
  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;
  bool collecting_ = false;
  std::vector<RasterRequest> requests_;
  bool signing_ = false;
  std::uint64_t signature_ = 0;
  std::uint64_t pixelGeneration_ = 0;
  bool settling_ = false;
  /// Folds raw bytes into the signature.
  void sign(const void* data, std::size_t bytes);
};

/// Clips a convex polygon against a convex polygon (Sutherland–Hodgman), interpolating uv and
/// colour; either winding.
std::vector<ScreenVertex> clipPolygon(const std::vector<ScreenVertex>& subject,
                                      const std::vector<Vec2>& clip);

}  // namespace eng
