// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/font_library.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/files/atomic_file.h"

namespace eng {
namespace {
// The largest CJK fonts are some tens of megabytes.
constexpr std::size_t kMaxFontBytes = 128u << 20;

// `file` opened at a pixel size, kept in `sizes`. The file is read once into `bytes`, without
// waiting (a FIFO set as font=FILE would hold the start), and every size opens from those bytes.
TTF_Font* openSize(const std::string& file, std::string& bytes, std::map<int, TTF_Font*>& sizes, int pixelSize) {
  // Clamped before the lookup, so a request for 600 shares the entry of 512.
  pixelSize = std::clamp(pixelSize, 1, 512);
  if (auto it = sizes.find(pixelSize); it != sizes.end()) return it->second;
  if (bytes.empty()) bytes = readWholeFile(file, kMaxFontBytes).value_or(std::string());
  // SDL_RWFromConstMem does not copy, so `bytes` must stay unchanged for as long as any font in
  // `sizes` is open. The argument 1 makes SDL_ttf close the stream itself.
  TTF_Font* f = bytes.empty() ? nullptr
                              : TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                                               pixelSize);
  if (f) sizes[pixelSize] = f;
  return f;
}
}  // namespace

FontLibrary::FontLibrary(std::string configuredFile) {
  // Returning here leaves file_ empty, which makes ok() false and font() return null.
  if (!TTF_WasInit() && TTF_Init() != 0) {
    logError("cannot start the font renderer: ", TTF_GetError());
    return;
  }
  // Noted before the move below, after which configuredFile no longer tells. A configured font
  // gets no fallback, so its missing characters stay missing.
  const bool configured = !configuredFile.empty();
  file_ = configured ? std::move(configuredFile) : findSystemFont();
  if (!configured && !file_.empty()) fallbackFile_ = findFallbackFont(file_);
  if (file_.empty()) {
    logError("no font found: install fonts-motoya-l-maruberi or fonts-vlgothic, or set font=FILE");
  }
}

FontLibrary::~FontLibrary() {
  releaseTextures();
  // The fonts are closed here, before the members are destroyed, because they still read from
  // bytes_ and fallbackBytes_.
  for (auto& [size, f] : fonts_) TTF_CloseFont(f);
  for (auto& [size, f] : fallbackFonts_) TTF_CloseFont(f);
}

TTF_Font* FontLibrary::fallbackFont(int pixelSize) {
  if (fallbackFile_.empty()) return nullptr;
  TTF_Font* f = openSize(fallbackFile_, fallbackBytes_, fallbackFonts_, pixelSize);
  if (!f) {
    logWarning("cannot open the fallback font ", logPath(fallbackFile_), ": ", TTF_GetError());
    // An empty path switches the fallback off for every size, so the failure is logged once and
    // the file is not read again for each glyph.
    fallbackFile_.clear();
  }
  return f;
}

TTF_Font* FontLibrary::fontFor(int pixelSize, char32_t cp) {
  TTF_Font* f = font(pixelSize);
  if (!f || TTF_GlyphIsProvided32(f, cp)) return f;
  TTF_Font* other = fallbackFont(pixelSize);
  // When neither font has the character the game's own font is returned, so its missing-glyph
  // picture is drawn.
  return other && TTF_GlyphIsProvided32(other, cp) ? other : f;
}

TTF_Font* FontLibrary::font(int pixelSize) {
  if (file_.empty()) return nullptr;
  TTF_Font* f = openSize(file_, bytes_, fonts_, pixelSize);
  if (!f) {
    logError("cannot open font ", logPath(file_), ": ", TTF_GetError());
    // As with the fallback, one failure gives up the font for all sizes; ok() turns false from
    // here on.
    file_.clear();
  }
  return f;
}

float FontLibrary::lineHeight(int pixelSize) {
  TTF_Font* f = font(pixelSize);
  // Without a font the pixel size stands in, so that layout still gets a usable height.
  return f ? static_cast<float>(TTF_FontHeight(f)) : static_cast<float>(pixelSize);
}

float FontLibrary::ascent(int pixelSize) {
  TTF_Font* f = font(pixelSize);
  return f ? static_cast<float>(TTF_FontAscent(f)) : static_cast<float>(pixelSize);
}

GlyphMetrics FontLibrary::metrics(int pixelSize, char32_t cp) {
  TTF_Font* f = fontFor(pixelSize, cp);
  GlyphMetrics m;
  int minx, maxx, miny, maxy, advance;
  if (f && TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) {
    m.advance = static_cast<float>(advance);
    m.present = TTF_GlyphIsProvided32(f, cp) != 0;
  }
  return m;
}

GlyphTexture FontLibrary::glyph(SDL_Renderer* renderer, int pixelSize, char32_t cp) {
  // Textures belong to the renderer that made them, so the cache serves one renderer at a time and
  // starts afresh when another asks.
  if (owner_ != renderer) releaseTextures();
  owner_ = renderer;
  auto key = std::make_pair(pixelSize, cp);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  GlyphTexture g;
  if (TTF_Font* f = fontFor(pixelSize, cp)) {
    if (SDL_Surface* s = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255})) {
      g.texture = SDL_CreateTextureFromSurface(renderer, s);
      g.width = s->w;
      g.height = s->h;
      // With ascents of 40 for the game's font and 34 for the fallback, the picture moves down 6
      // pixels and the baselines meet.
      if (TTF_Font* own = font(pixelSize); own && own != f) g.drop = TTF_FontAscent(own) - TTF_FontAscent(f);
      if (g.texture) SDL_SetTextureScaleMode(g.texture, SDL_ScaleModeLinear);
      SDL_FreeSurface(s);
    }
  }
  // Failures are stored too, with a null texture, so a glyph that cannot be drawn is not tried
  // again until releaseTextures().
  glyphs_[key] = g;
  return g;
}

std::size_t FontLibrary::textureBytes() const {
  std::size_t bytes = 0;
  for (const auto& [key, g] : glyphs_) {
    // Counted as four bytes a pixel.
    if (g.texture) bytes += static_cast<std::size_t>(g.width) * g.height * 4;
  }
  return bytes;
}

// SDL frees a renderer's textures along with it, so this must run while that renderer still
// exists.
void FontLibrary::releaseTextures() {
  for (auto& [key, g] : glyphs_) {
    if (g.texture) SDL_DestroyTexture(g.texture);
  }
  glyphs_.clear();
}

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one,
    // such as a stray continuation byte.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) { out.push_back(0xFFFD); ++i; continue; }
    // Keeps the lead byte's payload bits. For E3 81 82 the mask is 0x0F, leaving 3; the loop then
    // makes 0xC1 and finally U+3042.
    char32_t cp = len == 1 ? c : c & (0x7F >> len);
    bool valid = true;
    for (int k = 1; k < len; ++k) {
      unsigned char cc = s[i + k];
      if ((cc >> 6) != 2) { valid = false; break; }
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Only the lead byte is skipped, so a valid character right after a broken sequence survives:
    // E3 41 gives U+FFFD and "A".
    if (!valid) { out.push_back(0xFFFD); ++i; continue; }
    out.push_back(cp);
    i += len;
  }
  return out;
}

}  // namespace eng
