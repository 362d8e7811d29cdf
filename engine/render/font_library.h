// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's font, found through fontconfig (Motoya L Maruberi, VL Gothic as fallback, also for
// each character the first lacks), bundled
// with a browser page, or given as a file by the configuration, opened at each pixel size in
// use, with glyph textures cached.

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

namespace eng {

struct GlyphMetrics {
  float advance = 0;
  bool present = false;
};

struct GlyphTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  /// How far below the line's top the picture's top sits, in pixels: 0 for the game's own font;
  /// a fallback font's glyph moves so that both share one baseline.
  int drop = 0;
};

class FontLibrary {
 public:
  /// The families tried in order when no font file is configured.
  static constexpr const char* kFamilies[] = {"MotoyaLMaru", "VL Gothic"};

  /// `configuredFile` (may be empty) wins over the fontconfig search.
  explicit FontLibrary(std::string configuredFile = {});
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool ok() const { return !file_.empty(); }
  const std::string& file() const { return file_; }

  /// Font opened at a pixel size (1..512), null if the file cannot be opened.
  TTF_Font* font(int pixelSize);
  float lineHeight(int pixelSize);
  float ascent(int pixelSize);
  GlyphMetrics metrics(int pixelSize, char32_t codepoint);
  /// White glyph picture at that pixel size (tinted when drawn); cached per renderer.
  GlyphTexture glyph(SDL_Renderer* renderer, int pixelSize, char32_t codepoint);
  void releaseTextures();
  /// Bytes of pixels the glyph textures hold.
  std::size_t textureBytes() const;

  /// Path of the first installed family of kFamilies (in a browser: the font the page brings),
  /// or empty.
  static std::string findSystemFont();
  /// Path of the next installed family of kFamilies after `chosen`, which draws the characters
  /// `chosen` lacks (Motoya L Maruberi has no accented Latin letters), or empty.
  static std::string findFallbackFont(const std::string& chosen);

 private:
  std::string file_;
  // The font file's bytes, read at the first use; every open size reads from them.
  std::string bytes_;
  std::map<int, TTF_Font*> fonts_;
  std::string fallbackFile_;
  std::string fallbackBytes_;
  std::map<int, TTF_Font*> fallbackFonts_;
  /// The font that draws `codepoint`: the game's own, or the fallback where only it has it.
  TTF_Font* fontFor(int pixelSize, char32_t codepoint);
  TTF_Font* fallbackFont(int pixelSize);
  SDL_Renderer* owner_ = nullptr;
  std::map<std::pair<int, char32_t>, GlyphTexture> glyphs_;
};

/// Splits UTF-8 text into code points; invalid bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace eng
