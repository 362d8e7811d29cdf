// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/renderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/quad_copy.h"

namespace eng {
namespace {
// The design is portrait 750 x 1334; a window leaves room for the desktop's panels.
constexpr float kDesignAspect = 750.0f / 1334.0f;
constexpr float kDesktopShare = 0.9f;

// The smallest upright box holding every vertex, as its lowest and highest corners.
std::pair<Vec2, Vec2> vertexBounds(const ScreenVertex* v, int count) {
  Vec2 lo = v[0].position, hi = lo;
  for (int i = 1; i < count; ++i) {
    lo = {std::min(lo.x, v[i].position.x), std::min(lo.y, v[i].position.y)};
    hi = {std::max(hi.x, v[i].position.x), std::max(hi.y, v[i].position.y)};
  }
  return {lo, hi};
}
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, without GL's headers

// The GL driver's own name for itself, when the renderer draws through GL.
std::string glRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return {};
  // SDL's GL renderers leave their context current once made.
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : std::string();
}

SDL_Renderer* createSoftwareRenderer(SDL_Window* window) {
  // SDL would otherwise show the software renderer's pixels through a GL texture, which is
  // the very driver it is chosen to avoid; the window system's own framebuffer is cheaper.
  if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The window's renderer by the choice, with a log line that says which one and why.
SDL_Renderer* createWindowRenderer(SDL_Window* window, RendererChoice choice) {
  if (choice == RendererChoice::software) {
    logInfo("drawing with SDL's software renderer, as the renderer setting asks");
    return createSoftwareRenderer(window);
  }
  SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!accelerated) {
    logInfo("drawing with SDL's software renderer: there is no accelerated one (", SDL_GetError(), ")");
    return createSoftwareRenderer(window);
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(accelerated, &info);
  const std::string gl = glRendererName(accelerated);
  // SDL_RENDER_DRIVER in the environment picks SDL's driver itself; it is not second-guessed.
  if (choice == RendererChoice::automatic && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && isSoftwareGl(gl)) {
    SDL_DestroyRenderer(accelerated);
    logInfo("drawing with SDL's software renderer: the GL driver (", gl, ") draws on the processor too, at twice the cost");
    return createSoftwareRenderer(window);
  }
  logInfo("drawing with SDL's ", info.name, " renderer", gl.empty() ? "" : " on ", gl,
          choice == RendererChoice::gpu ? ", as the renderer setting asks" : "");
  return accelerated;
}
}  // namespace

std::optional<RendererChoice> parseRendererChoice(std::string_view word) {
  if (word == "auto") return RendererChoice::automatic;
  if (word == "gpu") return RendererChoice::gpu;
  if (word == "software") return RendererChoice::software;
  return std::nullopt;
}

bool isSoftwareGl(std::string_view glRenderer) {
  std::string name(glRenderer);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"}) {
    if (name.find(software) != std::string::npos) return true;
  }
  return false;
}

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
    r->renderer_ = createWindowRenderer(r->window_, options.renderer);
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
  SDL_SetTextureBlendMode(r->white_, SDL_BLENDMODE_NONE);  // opaque: blended only when tinted see-through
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
  SDL_Color c = toSdlColor(clear);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  setClip(nullptr);
  SDL_RenderClear(renderer_);
  masks_.clear();
  covers_.clear();
  drawOrder_ = 0;
  ++drawCount_;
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
  const auto [lo, hi] = vertexBounds(polygon.data(), static_cast<int>(polygon.size()));
  if (hi.x - std::floor(lo.x) <= kSoftwareCell && hi.y - std::floor(lo.y) <= kSoftwareCell) {
    appendSoftwarePiece(texture, polygon);
    return;
  }
  // Cells start on whole pixels, so no cell edge passes through a pixel's centre.
  for (float y = std::floor(lo.y); y < hi.y; y += kSoftwareCell) {
    for (float x = std::floor(lo.x); x < hi.x; x += kSoftwareCell) {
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
  bool translucent = std::any_of(v, v + count, [](const ScreenVertex& p) { return p.color.a < 254.5f / 255; });
  if (texture != batchTexture_ || translucent != batchTranslucent_) {
    flush();
    batchTexture_ = texture;
    batchTranslucent_ = translucent;
  }
  int base = static_cast<int>(batchVertices_.size());
  for (int i = 0; i < count; ++i) {
    batchVertices_.push_back({{v[i].position.x, v[i].position.y}, toSdlColor(v[i].color), {v[i].uv.x, v[i].uv.y}});
  }
  for (int i = 1; i + 1 < count; ++i) {
    batchIndices_.push_back(base);
    batchIndices_.push_back(base + i);
    batchIndices_.push_back(base + i + 1);
  }
}

bool Renderer::hiddenUnderCover(const ScreenVertex* v, int count) const {
  if (covers_.empty() || count <= 0) return false;
  // Named, not bound: Emscripten's clang cannot capture a structured binding in a lambda.
  const std::pair<Vec2, Vec2> bounds = vertexBounds(v, count);
  const Vec2 lo = bounds.first, hi = bounds.second;
  return std::any_of(covers_.begin(), covers_.end(), [&](const Cover& c) {
    return c.order > drawOrder_ && lo.x >= c.rect.x && lo.y >= c.rect.y && hi.x <= c.rect.x + c.rect.w &&
           hi.y <= c.rect.y + c.rect.h;
  });
}

void Renderer::drawPolygon(SDL_Texture* texture, const ScreenVertex* vertices, int count) {
  if (collecting_) {
    if (signing_ && count > 0) {
      sign(&texture, sizeof texture);
      sign(vertices, sizeof *vertices * static_cast<std::size_t>(count));
    }
    return;
  }
  if (hiddenUnderCover(vertices, count)) return;
  if (onDraw && count > 0) onDraw(texture, vertices, count, maskedView());
  if (count == 4 && drawAsCopy(texture, vertices)) return;
  if (masks_.empty()) {
    emit(texture, vertices, count);
    return;
  }
  auto clipped = clipPolygon(std::vector<ScreenVertex>(vertices, vertices + count), masks_.back());
  emit(texture, clipped.data(), static_cast<int>(clipped.size()));
}

namespace {
// A mask polygon whose edges all run along the axes is a rectangle; SDL clips to it itself.
std::optional<SDL_Rect> maskRectangle(const std::vector<Vec2>& mask) {
  if (mask.size() < 3) return SDL_Rect{0, 0, 0, 0};
  Vec2 lo = mask[0], hi = mask[0];
  for (size_t i = 0; i < mask.size(); ++i) {
    Vec2 d = mask[(i + 1) % mask.size()] - mask[i];
    if (std::fabs(d.x) > 1e-3f && std::fabs(d.y) > 1e-3f) return std::nullopt;
    lo = {std::min(lo.x, mask[i].x), std::min(lo.y, mask[i].y)};
    hi = {std::max(hi.x, mask[i].x), std::max(hi.y, mask[i].y)};
  }
  int x0 = static_cast<int>(std::lround(lo.x)), y0 = static_cast<int>(std::lround(lo.y));
  return SDL_Rect{x0, y0, static_cast<int>(std::lround(hi.x)) - x0, static_cast<int>(std::lround(hi.y)) - y0};
}

// Screen bounds of a copy's target once turned about its centre.
SDL_FRect turnedBounds(const QuadCopy& c) {
  if (c.angle == 0 || c.angle == 180) return c.target;
  double a = c.angle * M_PI / 180;
  float cw = static_cast<float>(std::fabs(std::cos(a))), sw = static_cast<float>(std::fabs(std::sin(a)));
  float w = c.target.w * cw + c.target.h * sw, h = c.target.w * sw + c.target.h * cw;
  float cx = c.target.x + c.target.w / 2, cy = c.target.y + c.target.h / 2;
  return {cx - w / 2, cy - h / 2, w, h};
}

// A turned copy that crosses the screen's edge is turned whole in a scratch surface first (an
// upright one is cut to what shows, see cutToView); only when nearly all of it is hidden and it
// is not enlarged (so triangles sample it as exactly) do triangles cut to the screen cost less:
// the renderer's triangles cost several times a copy's pixel.
constexpr float kExactTrianglesMaxPixelsPerTexel = 1.25f;
constexpr float kCutCopyMaxHiddenShare = 0.9f;
}  // namespace

Renderer::BlendFor::BlendFor(SDL_Texture* texture, bool translucent) : texture_(texture) {
  SDL_GetTextureBlendMode(texture, &own_);
  // Opaque pictures are copied without blending, unless tinted see-through.
  if (translucent && own_ == SDL_BLENDMODE_NONE) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  else texture_ = nullptr;
}

Renderer::BlendFor::~BlendFor() {
  if (texture_) SDL_SetTextureBlendMode(texture_, own_);
}

void Renderer::setClip(const SDL_Rect* clip) {
  if (!clip && !clipped_) return;
  if (clip && clipped_ && SDL_RectEquals(clip, &clip_)) return;
  SDL_RenderSetClipRect(renderer_, clip);
  clipped_ = clip != nullptr;
  if (clip) clip_ = *clip;
}

bool Renderer::drawAsCopy(SDL_Texture* texture, const ScreenVertex* v) {
  SDL_Texture* source = texture ? texture : white_;
  int tw = 1, th = 1;
  if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
  std::optional<QuadCopy> copy;
  if (texture) {
    copy = findQuadCopy(v, tw, th);
  } else {
    // Untextured: only the shape and colour count.
    ScreenVertex q[4];
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) q[i] = {v[i].position, uv[i], v[i].color};
    copy = findQuadCopy(q, 1, 1);
  }
  if (!copy) return false;
  SDL_Rect visible{0, 0, width_, height_};
  if (!masks_.empty()) {
    std::optional<SDL_Rect> mask = maskRectangle(masks_.back());
    if (!mask) return false;
    if (!SDL_IntersectRect(&visible, &*mask, &visible)) return true;  // all hidden
  }
  if (copy->empty() || copy->color.a == 0) return true;
  SDL_FRect bounds = turnedBounds(*copy);
  SDL_FRect seen{static_cast<float>(visible.x), static_cast<float>(visible.y), static_cast<float>(visible.w),
                 static_cast<float>(visible.h)};
  SDL_FRect shown;
  if (!SDL_IntersectFRect(&bounds, &seen, &shown)) return true;
  bool cut = shown.w < bounds.w - 0.01f || shown.h < bounds.h - 0.01f;
  if (cut && !copy->upright() && copy->pixelsPerTexel <= kExactTrianglesMaxPixelsPerTexel &&
      shown.w * shown.h < (1 - kCutCopyMaxHiddenShare) * bounds.w * bounds.h) {
    return false;
  }
  if (texture && !copy->upright()) {
    SDL_BlendMode own = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &own);
    if (turnedCheaperAsTriangles(*copy, own == SDL_BLENDMODE_NONE && copy->color.a == 255)) return false;
  }
  flush();
  bool whole = visible.x == 0 && visible.y == 0 && visible.w == width_ && visible.h == height_;
  setClip(whole ? nullptr : &visible);
  const SDL_Color& c = copy->color;
  BlendFor blend(source, c.a < 255);
  // A plain colour filling the whole visible part (a sky behind everything, however turned) is
  // one fill; a turned copy would first scale and turn a scratch surface of its full size.
  if (!texture && (copy->upright() || quadCovers(v, visible))) {
    const SDL_FRect target = copy->upright() ? copy->target : seen;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_SetRenderDrawBlendMode(renderer_, c.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &target);
    return true;
  }
  SDL_SetTextureColorMod(source, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(source, c.a);
  if (copy->upright()) {
    // Scaled, only the texels that show: SDL would scale the whole into a scratch surface.
    const bool scaled = copy->source.w != static_cast<int>(copy->target.w) || copy->source.h != static_cast<int>(copy->target.h);
    const QuadCopy part = scaled ? cutToView(*copy, seen) : *copy;
    if (!part.empty() && part.source.w > 0 && part.source.h > 0) SDL_RenderCopyF(renderer_, source, &part.source, &part.target);
  } else {
    SDL_RenderCopyExF(renderer_, source, &copy->source, &copy->target, copy->angle, nullptr, copy->flip);
  }
  // SDL notes the modulation with each command; the texture's own stays plain for triangles.
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  return true;
}

SDL_Rect Renderer::maskedView() const {
  SDL_Rect view{0, 0, width_, height_};
  if (masks_.empty()) return view;
  const std::vector<Vec2>& mask = masks_.back();
  if (mask.size() < 3) return {};
  Vec2 lo = mask[0], hi = mask[0];
  for (Vec2 p : mask) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  const int x0 = static_cast<int>(std::floor(lo.x)), y0 = static_cast<int>(std::floor(lo.y));
  const SDL_Rect bounds{x0, y0, static_cast<int>(std::ceil(hi.x)) - x0, static_cast<int>(std::ceil(hi.y)) - y0};
  if (!SDL_IntersectRect(&view, &bounds, &view)) return {};
  return view;
}

void Renderer::pushMask(const std::vector<Vec2>& polygon) {
  if (signing_) {
    constexpr char kPush = 'm';
    sign(&kPush, 1);
    sign(polygon.data(), sizeof(Vec2) * polygon.size());
    return;
  }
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
  if (signing_) {
    constexpr char kPop = 'p';
    sign(&kPop, 1);
    return;
  }
  if (!masks_.empty()) masks_.pop_back();
}

void Renderer::drawScreenOverlay(SDL_Texture* texture, Color color) {
  float w = static_cast<float>(width_), h = static_cast<float>(height_);
  ScreenVertex quad[4] = {{{0, 0}, {0, 0}, color}, {{w, 0}, {1, 0}, color},
                          {{w, h}, {1, 1}, color}, {{0, h}, {0, 1}, color}};
  auto saved = std::move(masks_);
  masks_.clear();
  drawPolygon(texture, quad, 4);
  masks_ = std::move(saved);
}

std::vector<Renderer::RasterRequest> Renderer::endCollecting() {
  collecting_ = false;
  masks_.clear();
  return std::exchange(requests_, {});
}

void Renderer::beginSigning(Color clear) {
  beginCollecting();
  signing_ = true;
  settling_ = false;
  signature_ = 0xcbf29ce484222325ull;
  const int size[2] = {width_, height_};
  sign(size, sizeof size);
  sign(&clear, sizeof clear);
}

std::uint64_t Renderer::endSigning() {
  signing_ = false;
  sign(&pixelGeneration_, sizeof pixelGeneration_);
  return signature_;
}

void Renderer::sign(const void* data, std::size_t bytes) {
  // Eight bytes a step, each multiplied in and folded back, so that no change cancels out.
  const auto* p = static_cast<const unsigned char*>(data);
  std::uint64_t h = signature_;
  for (; bytes >= 8; bytes -= 8, p += 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    h = (h ^ word) * 0x9e3779b97f4a7c15ull;
    h ^= h >> 29;
  }
  for (; bytes > 0; --bytes, ++p) h = (h ^ *p) * 0x100000001b3ull;
  signature_ = h;
}

void Renderer::flush() {
  if (batchIndices_.empty()) return;
  setClip(nullptr);  // triangles come already cut to their masks
  BlendFor blend(batchTexture_, batchTranslucent_);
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
