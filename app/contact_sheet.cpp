// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/contact_sheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <regex>

#include <nlohmann/json.hpp>

#include "catalog/catalog.h"
#include "catalog/catalog_entries.h"
#include "engine/core/log.h"
#include "engine/image/picture.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/resources.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/screen_info.h"
#include "objects/cloud_show.h"
#include "objects/space_object.h"
#include "objects/spawner.h"
#include "rocket/rocket_builder.h"

namespace {
namespace fs = std::filesystem;

constexpr const char* kSceneName = "contact sheet";
constexpr const char* kLayerPath = "Canvas/Sheet";
constexpr const char* kRocketFolder = "rockets/";
constexpr const char* kRocketSheet = "rockets";
/// The night sky behind every look, and the fill between cells.
constexpr std::array<std::uint8_t, 3> kSky = {0x1d, 0x2b, 0x6e};
/// The game's object layer is laid out for this design size.
constexpr float kLayerWidth = 750, kLayerHeight = 1334;
constexpr int kMargin = 30;  // pixels of sky around a look
/// Two lines under a look: its catalog name, then its numbers.
constexpr int kLabelHeight = 64;
constexpr int kMinCellWidth = 200;
constexpr int kFontSize = 24;
/// A long name shrinks down to this size rather than run into the next cell.
constexpr int kMinFontSize = 14;
/// A rocket's flames hang below its rectangle: room for them above the label.
constexpr int kFlameRoom = 90;
/// Frames into a weather cloud's show at which its weather is in full swing.
constexpr int kWeatherFrames = 180;

/// The sheet of each category, in the order of catalogRows.
struct CategorySheet {
  int category;
  const char* name;
};
constexpr std::array<CategorySheet, 6> kCategorySheets = {{{Category::kAlien, "alien"},
                                                           {Category::kVehicle, "vehicle"},
                                                           {Category::kFloating, "float"},
                                                           {Category::kPlanet, "planet"},
                                                           {Category::kConstellation, "zodiac"},
                                                           {Category::kStrange, "strange"}}};

/// One cell: a space object's look (no, no2) or a rocket with one wing and one skirt kept.
struct Look {
  std::string templateName;  // empty when the catalog number has no template yet
  std::string label;
  bool isObject = true;
  int no = 0, no2 = 0;
  int wing = -1, skirt = -1;  // 0-based parts to keep; -1 leaves the rocket as it is
};

std::vector<Look> categoryLooks(const eng::Resources& resources, int category) {
  std::vector<Look> looks;
  for (const CatalogEntry& e : catalogRows[static_cast<size_t>(category - 1)]) {
    Look look;
    look.no = e.no;
    look.no2 = e.no2;
    look.label = std::string(e.name) + "\n" + std::to_string(e.no) + "/" + std::to_string(e.no2);
    const std::string name = Spawner::templateName(e.no);
    if (resources.hasTemplate(name)) look.templateName = name;
    else look.label += " missing";
    looks.push_back(look);
  }
  return looks;
}

/// How many numbered children `prefix`1, `prefix`2, ... the template's root holds.
int variantCount(const nlohmann::json& templateJson, const std::string& prefix) {
  std::regex numbered(prefix + "[1-9]");
  int count = 0;
  for (const auto& child : templateJson.value("children", nlohmann::json::array())) {
    if (std::regex_match(child.value("name", std::string()), numbered)) ++count;
  }
  return count;
}

/// Every rocket as the game shows it; a custom rocket once per wing and once per further skirt.
std::vector<Look> rocketLooks(eng::Resources& resources) {
  std::vector<Look> looks;
  for (const std::string& name : resources.templateNames()) {
    if (name.rfind(kRocketFolder, 0) != 0) continue;
    std::string error;
    const nlohmann::json* j = resources.templateJson(name, error);
    if (!j) {
      eng::logError(error);
      continue;
    }
    const std::string shortName = name.substr(std::string(kRocketFolder).size());
    const int wings = variantCount(*j, RocketBuilder::kWingName);
    const int skirts = variantCount(*j, RocketBuilder::kSkirtsName);
    if (wings <= 1 && skirts <= 1) {
      looks.push_back({name, shortName, false});
      continue;
    }
    auto part = [&](int w, int s) {
      looks.push_back({name, shortName + " w" + std::to_string(w + 1) + " s" + std::to_string(s + 1), false, 0,
                       0, w, s});
    };
    for (int w = 0; w < wings; ++w) part(w, 0);
    for (int s = 1; s < skirts; ++s) part(0, s);
  }
  return looks;
}

bool savePng(const fs::path& path, const eng::Picture& pic) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pic.rgb.data()), pic.width,
                                                      pic.height, 24, pic.width * 3, SDL_PIXELFORMAT_RGB24);
  if (!s) return false;
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  return rc == 0;
}

/// Draws looks one at a time in the middle of the screen and cuts each out with its label.
class LookCamera {
 public:
  explicit LookCamera(eng::Engine& engine) : engine_(engine) {
    screenW_ = engine.renderer().width();
    screenH_ = engine.renderer().height();
    char sky[8];
    std::snprintf(sky, sizeof sky, "#%02x%02x%02x", kSky[0], kSky[1], kSky[2]);
    nlohmann::json scene = {
        {"nodes",
         {{{"name", "Camera"}, {"components", {{{"type", "Camera"}, {"orthoSize", 6.67}, {"background", sky}}}}},
          {{"name", "Canvas"},
           {"components", {{{"type", "Canvas"}}}},
           {"children", {{{"name", "Sheet"}, {"size", {kLayerWidth, kLayerHeight}}}}}}}}};
    engine.runtime().scenes.setBuilder([&engine, scene](const std::string& name) {
      eng::SceneLoader loader(engine.resources());
      std::string error;
      auto built = loader.buildSceneFromJson(name, scene, kSceneName, error);
      if (!built) eng::logError(error);
      return built;
    });
    if (!engine.loadFirstScene(kSceneName)) return;
    layer_ = engine.runtime().scenes.active()->findPath(kLayerPath);
    // one layer unit to one pixel: the looks keep their native size
    const float k = eng::Canvas::sizeFor(screenW_, screenH_).y / static_cast<float>(screenH_);
    if (layer_) layer_->setLocalScale({k, k, 1});
    info_.panelSizeW = kLayerWidth;
    info_.panelSizeH = kLayerHeight;
  }

  bool ready() const { return layer_ != nullptr; }

  /// The cell of the look; false when its template does not build (the cell still comes back).
  bool shoot(const Look& look, eng::Picture& cell) {
    const int below = kLabelHeight + (look.isObject ? 0 : kFlameRoom);
    const eng::Vec2 lookCentre{0, below * 0.5f};
    eng::Node* made = nullptr;
    bool ok = true;
    if (!look.templateName.empty()) {
      made = eng::instantiateTemplate({look.templateName}, layer_);
      ok = made && place(look, made, lookCentre);
      if (ok) showWeather(made, lookCentre);
      if (!ok) eng::logError("contact sheet: ", look.templateName, " does not build as ", look.label);
    }
    eng::Vec2 size = made ? made->rectSize() : eng::Vec2{};
    if (ok && made && size.x <= 0 && size.y <= 0) size = frameDrawing(made, lookCentre);
    const int w = std::clamp(static_cast<int>(std::ceil(size.x)) + 2 * kMargin, kMinCellWidth, screenW_);
    const int h = std::min(static_cast<int>(std::ceil(size.y)) + 2 * kMargin + below, screenH_);
    eng::Node* label = layer_->createChild("label");
    label->setAnchoredPosition({0, (kLabelHeight - h) * 0.5f});
    label->setRectSize({static_cast<float>(w), static_cast<float>(kLabelHeight)});
    auto* text = label->addComponent<eng::Text>();
    text->text = look.label;
    text->fontSize = kFontSize;
    text->alignment = "MiddleCenter";
    text->wrap = false;
    text->minFontSize = kMinFontSize;

    engine_.runFrame(0);  // the look settles in its first frame
    cell = eng::cropPicture(engine_.drawAndReadBack(), (screenW_ - w) / 2, (screenH_ - h) / 2, w, h);
    label->destroy();
    if (made) made->destroy();
    return ok;
  }

 private:
  /// A weather cloud starts clear and shows its weather only seconds later: it is shot then,
  /// back in the middle of its cell.
  void showWeather(eng::Node* made, eng::Vec2 centre) {
    if (!made->getComponent<CloudShow>()) return;
    for (int i = 0; i < kWeatherFrames; ++i) engine_.runFrame(1.0 / eng::GameTime::kTargetFrameRate);
    made->setAnchoredPosition(centre);
  }

  /// An object without a size of its own places itself (the shooting star starts in a corner
  /// of the play field): it is moved so that its pictures are centred in the cell, and their
  /// extent is the look's size.
  eng::Vec2 frameDrawing(eng::Node* made, eng::Vec2 centre) {
    const eng::Mat4 toLayer = layer_->worldMatrix().inverse();
    std::vector<eng::Image*> images;
    made->getComponentsInChildren(images);
    eng::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (eng::Image* image : images) {
      eng::Node* n = image->node();
      const eng::Mat4 m = toLayer * n->worldMatrix();
      const eng::Vec2 a = n->rectMin(), b = a + n->rectSize();
      for (eng::Vec2 corner : {a, b, eng::Vec2{a.x, b.y}, eng::Vec2{b.x, a.y}}) {
        const eng::Vec3 p = m.transformPoint({corner.x, corner.y, 0});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
      }
    }
    if (lo.x > hi.x) return {};
    made->setAnchoredPosition(made->anchoredPosition() + centre - (lo + hi) * 0.5f);
    return hi - lo;
  }

  bool place(const Look& look, eng::Node* made, eng::Vec2 centre) {
    if (!look.isObject) {
      if (look.wing >= 0) RocketBuilder::keepCustomParts(made, look.wing, look.skirt);
      made->setAnchoredPosition(centre);
      return true;
    }
    SpaceObject* object = made->getComponent<SpaceObject>();
    if (!object) return false;
    object->setNumbers(look.no, look.no2);
    object->setUp(&info_, layer_, centre);
    return true;
  }

  eng::Engine& engine_;
  eng::Node* layer_ = nullptr;
  ScreenInfo info_;
  int screenW_ = 0, screenH_ = 0;
};

/// The cells in a near-square grid on the sky, each centred in a cell of the largest size.
eng::Picture composeSheet(const std::vector<eng::Picture>& cells) {
  int cellW = 1, cellH = 1;
  for (const eng::Picture& c : cells) {
    cellW = std::max(cellW, c.width);
    cellH = std::max(cellH, c.height);
  }
  const int count = static_cast<int>(cells.size());
  const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
  const int rows = std::max(1, (count + columns - 1) / columns);
  eng::Picture sheet;
  sheet.width = columns * cellW;
  sheet.height = rows * cellH;
  sheet.rgb.resize(static_cast<size_t>(sheet.width) * sheet.height * 3);
  for (size_t i = 0; i < sheet.rgb.size(); ++i) sheet.rgb[i] = kSky[i % 3];
  for (int i = 0; i < count; ++i) {
    const eng::Picture& c = cells[static_cast<size_t>(i)];
    const int x0 = (i % columns) * cellW + (cellW - c.width) / 2;
    const int y0 = (i / columns) * cellH + (cellH - c.height) / 2;
    for (int y = 0; y < c.height; ++y) {
      std::copy_n(&c.rgb[static_cast<size_t>(y) * c.width * 3], c.width * 3,
                  &sheet.rgb[(static_cast<size_t>(y0 + y) * sheet.width + x0) * 3]);
    }
  }
  return sheet;
}

std::vector<eng::Picture> shootCells(LookCamera& camera, const std::vector<Look>& looks, bool& ok) {
  std::vector<eng::Picture> cells;
  for (const Look& look : looks) {
    eng::Picture cell;
    ok = camera.shoot(look, cell) && ok;
    if (cell.isValid()) cells.push_back(std::move(cell));
  }
  return cells;
}

bool writeSheet(LookCamera& camera, const std::vector<Look>& looks, const fs::path& file) {
  bool ok = true;
  const std::vector<eng::Picture> cells = shootCells(camera, looks, ok);
  if (cells.empty() || !savePng(file, composeSheet(cells))) {
    eng::logError("contact sheet: cannot write ", file.string());
    return false;
  }
  eng::logInfo("contact sheet: ", file.string(), " (", cells.size(), " cells)");
  return ok;
}

}  // namespace

std::vector<std::string> contactSheetNames() {
  std::vector<std::string> names;
  for (const CategorySheet& c : kCategorySheets) names.emplace_back(c.name);
  names.emplace_back(kRocketSheet);
  return names;
}

int renderContactSheets(eng::Engine& engine, const std::filesystem::path& outDir) {
  std::error_code ec;
  fs::create_directories(outDir, ec);
  if (ec) {
    eng::logError("contact sheet: cannot make ", outDir.string(), ": ", ec.message());
    return 1;
  }
  LookCamera camera(engine);
  if (!camera.ready()) {
    eng::logError("contact sheet: the drawing scene does not load");
    return 1;
  }
  bool ok = true;
  for (const CategorySheet& c : kCategorySheets) {
    ok = writeSheet(camera, categoryLooks(engine.resources(), c.category), outDir / (std::string(c.name) + ".png")) &&
         ok;
  }
  ok = writeSheet(camera, rocketLooks(engine.resources()), outDir / (std::string(kRocketSheet) + ".png")) && ok;
  return ok ? 0 : 1;
}

std::vector<eng::Picture> renderCategoryCells(eng::Engine& engine, int category) {
  LookCamera camera(engine);
  if (!camera.ready()) return {};
  bool ok = true;
  return shootCells(camera, categoryLooks(engine.resources(), category), ok);
}
