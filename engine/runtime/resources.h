// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's assets by name: sprites under assets/art, templates under assets/templates, clips
// through a provider the game sets (recordings and synthesised recipes).

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/raster_pool.h"
#include "engine/render/sprite_raster_cache.h"

namespace eng {

class Sprite;
class AudioClip;

class Resources {
 public:
  using ClipProvider = std::function<std::shared_ptr<const AudioClip>(const std::string& name)>;

  /// `assets` holds scenes/, templates/, art/ and audio/; `spriteCacheFolder` may be empty.
  Resources(std::filesystem::path assets, std::filesystem::path spriteCacheFolder);
  ~Resources();

  const std::filesystem::path& assets() const { return assets_; }

  /// Sprite by name: its path under assets/art without the extension ("demo/star").
  std::shared_ptr<Sprite> sprite(const std::string& name);
  std::vector<std::string> spriteNames() const;

  void setClipProvider(ClipProvider provider) { clipProvider_ = std::move(provider); }
  /// Told of every clip clip() hands out: the engine notes which clips the scene uses.
  void setClipNamed(std::function<void(const std::shared_ptr<const AudioClip>&)> named) {
    clipNamed_ = std::move(named);
  }
  std::shared_ptr<const AudioClip> clip(const std::string& name);

  /// Template by name: its path under assets/templates without ".json" ("frame/FadeManager").
  bool hasTemplate(const std::string& name) const;
  /// The parsed template file, or null with the parse error in `error`.
  const nlohmann::json* templateJson(const std::string& name, std::string& error);
  std::vector<std::string> templateNames() const;
  std::filesystem::path templateFile(const std::string& name) const;

  std::filesystem::path sceneFile(const std::string& name) const;
  std::vector<std::string> sceneNames() const;

  /// Drops every texture (before the renderer goes away).
  void releaseTextures();
  /// Bytes of pixels the sprites' textures hold.
  std::size_t textureBytes() const;
  /// Call after each draw (`draw` is its Renderer::drawCount()): textures no draw has used for
  /// a while go, and then the least recently drawn ones until the rest fit in `budgetBytes`.
  void trimTextures(int draw, std::size_t budgetBytes);
  /// Sprites loaded from here on make their exact rasters on threads of their own, off the
  /// frame; without this (replayable runs) they make them on the frame that asks.
  void makeRastersInBackground();
  /// Waits until every raster asked of the background threads is made.
  void finishRasters();
  SpriteRasterCache& rasterCache() { return rasterCache_; }

 private:
  std::filesystem::path assets_;
  SpriteRasterCache rasterCache_;
  // After the cache, so that it goes first: a raster being made is finished and stored.
  std::unique_ptr<RasterPool> rasterPool_;
  std::map<std::string, std::filesystem::path> spriteFiles_;
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
  std::map<std::string, nlohmann::json> templates_;
  std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
  ClipProvider clipProvider_;
  std::function<void(const std::shared_ptr<const AudioClip>&)> clipNamed_;
};

/// Reads a JSON file; on failure `error` names the file and the place of the syntax error.
std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file, std::string& error);

}  // namespace eng
