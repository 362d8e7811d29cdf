// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/runtime/resources.h"

#include <algorithm>
#include <system_error>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/core/threads.h"
#include "engine/files/atomic_file.h"
#include "engine/render/sprite.h"

namespace eng {
namespace {
// Finds art, templates, scenes and clips by name, and keeps loaded sprites, parsed templates and
// clips in maps so that later requests share them. The art folder is listed once, in the
// constructor, while template and scene names are read from disk at each call. Failed loads are
// not remembered, so the next request tries again. Textures have a shorter life than their
// sprites: trimTextures(), called after draws, lets them go while the sprites stay in the map.
constexpr size_t kMaxJsonFileBytes = 8 << 20;
// A texture no draw has used for this many draws (ten seconds at 60 frames a second) goes; the
// look is made every so many draws, which is often enough for memory and costs nothing.
constexpr int kIdleDraws = 600;
constexpr int kDrawsBetweenTrims = 30;

// Names are paths below the folder with forward slashes and without the last extension:
// demo/star.svg gives "demo/star". The extension must match exactly, case included. A missing
// folder gives an empty list, and an error on moving to the next entry ends the walk with the
// names found so far.
std::vector<std::string> namesUnder(const std::filesystem::path& folder, const char* extension) {
  std::vector<std::string> out;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return out;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != extension) continue;
    auto rel = std::filesystem::relative(it->path(), folder).replace_extension();
    out.push_back(rel.generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file, std::string& error) {
  auto text = readWholeFile(file, kMaxJsonFileBytes);
  if (!text) {
    error = logPath(file) + ": cannot be read";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    // e.what() names the byte where the syntax breaks, or the number too large for a double.
    error = logPath(file) + ": not valid JSON: " + e.what();
    return std::nullopt;
  }
}

// The order of extensions decides between files of the same name: emplace keeps the first, so
// demo/star.svg wins over demo/star.png. The body reads assets_ because the parameter has been
// moved from.
Resources::Resources(std::filesystem::path assets, std::filesystem::path spriteCacheFolder)
    : assets_(std::move(assets)), rasterCache_(std::move(spriteCacheFolder)) {
  for (const char* ext : {".svg", ".png", ".jpg"}) {
    for (auto& name : namesUnder(assets_ / "art", ext)) {
      auto file = assets_ / "art" / (name + ext);
      auto [it, added] = spriteFiles_.emplace(name, file);
      if (!added) logWarning("two art files are named ", name, "; using ", logPath(it->second));
    }
  }
}

Resources::~Resources() { releaseTextures(); }

// Null when no art file has the name or loading fails. The pool is handed over at load time, so
// makeRastersInBackground() has no effect on sprites already in the map.
std::shared_ptr<Sprite> Resources::sprite(const std::string& name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  auto file = spriteFiles_.find(name);
  if (file == spriteFiles_.end()) return nullptr;
  auto s = Sprite::load(name, file->second, &rasterCache_, rasterPool_.get());
  if (s) sprites_[name] = s;
  return s;
}

std::vector<std::string> Resources::spriteNames() const {
  std::vector<std::string> out;
  for (auto& [name, file] : spriteFiles_) out.push_back(name);
  return out;
}

std::shared_ptr<const AudioClip> Resources::clip(const std::string& name) {
  std::shared_ptr<const AudioClip> c;
  if (auto it = clips_.find(name); it != clips_.end()) {
    c = it->second;
  } else if (clipProvider_) {
    c = clipProvider_(name);
    if (c) clips_[name] = c;
  }
  // Called for clips from the map as well as new ones, since the listener has to hear of each use
  // and not just the first.
  if (c && clipNamed_) clipNamed_(c);
  return c;
}

std::filesystem::path Resources::templateFile(const std::string& name) const {
  return assets_ / "templates" / (name + ".json");
}

// A name with ".." anywhere is refused, even inside a word. With the error code, a filesystem
// error reads as no template instead of throwing.
bool Resources::hasTemplate(const std::string& name) const {
  if (name.empty() || name.find("..") != std::string::npos) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(templateFile(name), ec);
}

const nlohmann::json* Resources::templateJson(const std::string& name, std::string& error) {
  if (auto it = templates_.find(name); it != templates_.end()) return &it->second;
  if (!hasTemplate(name)) {
    error = "no template named \"" + name + "\" under " + (assets_ / "templates").string();
    return nullptr;
  }
  auto json = readJsonFile(templateFile(name), error);
  if (!json) return nullptr;
  // A map's elements stay in place when others are added, so pointers given out earlier remain
  // valid. A parsed template is not read again, even if its file changes.
  return &(templates_[name] = std::move(*json));
}

std::vector<std::string> Resources::templateNames() const {
  return namesUnder(assets_ / "templates", ".json");
}

std::filesystem::path Resources::sceneFile(const std::string& name) const {
  return assets_ / "scenes" / (name + ".json");
}

std::vector<std::string> Resources::sceneNames() const {
  return namesUnder(assets_ / "scenes", ".json");
}

std::size_t Resources::textureBytes() const {
  std::size_t bytes = 0;
  for (const auto& [name, s] : sprites_) bytes += s->textureBytes();
  return bytes;
}

// Works only on every 30th draw, in two steps: at draw 900 it first drops textures unused since
// draw 300, then, if still over budget, the least recently drawn ones.
void Resources::trimTextures(int draw, std::size_t budgetBytes) {
  if (draw % kDrawsBetweenTrims != 0) return;
  std::size_t bytes = 0;
  for (auto& [name, s] : sprites_) {
    s->dropTexturesUnusedSince(draw - kIdleDraws);
    bytes += s->textureBytes();
  }
  while (bytes > budgetBytes) {
    Sprite* oldest = nullptr;
    int oldestDraw = draw;
    for (auto& [name, s] : sprites_) {
      // Only textures last used before this draw can be chosen, so the total may stay over budget
      // when the current picture needs that much.
      if (std::optional<int> at = s->oldestTextureDraw(); at && *at < oldestDraw) oldest = s.get(), oldestDraw = *at;
    }
    if (!oldest) return;  // all in use by the last draw
    // The sprite's bytes are taken off and counted again because it may keep newer textures. With
    // the oldest used at draw 850, the limit passed is 851, so that one falls below it.
    bytes -= oldest->textureBytes();
    oldest->dropTexturesUnusedSince(oldestDraw + 1);
    bytes += oldest->textureBytes();
  }
}

// A second call keeps the existing pool. Half the processors are used, within 1 to 4: 1 processor
// gives 1 thread, 6 give 3 and 16 give 4.
void Resources::makeRastersInBackground() {
#ifndef __EMSCRIPTEN__
  // A page has a fixed number of threads, all lent to side-by-side work: there a settled size's
  // raster is made on the frame that asks.
  if (!rasterPool_) rasterPool_ = std::make_unique<RasterPool>(std::clamp(processorCount() / 2, 1u, 4u));
#endif
}

void Resources::finishRasters() {
  if (rasterPool_) rasterPool_->finishAll();
}

void Resources::releaseTextures() {
  for (auto& [name, s] : sprites_) s->releaseTextures();
}

}  // namespace eng
