// Renders every template of a folder side by side into PNG contact sheets, a label under each
// cell, for reviewing the art. Templates with numbered wing and skirt variants (the rockets)
// also get one sheet of bare bodies, one of every wing and one of every skirt on its body, and
// one of the burnt look.
//
//   contact_sheet --templates rockets --out build/contact/rockets.png [--assets DIR]
//
// writes rockets.png, rockets_bodies.png, rockets_wings.png, rockets_skirts.png and
// rockets_burning.png next to each other.

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include "catalog/app_file_rocket.h"
#include "engine/core/log.h"
#include "engine/image/picture.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/resources.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCellWidth = 300;   // pixels of the sheet per cell
constexpr int kCellHeight = 500;
/// Share of the cell's width a 240-wide rocket takes.
constexpr float kLookScale = 0.85f;
constexpr int kLabelHeight = 60;
constexpr int kMaxColumns = 5;
/// The charred tint of a burning rocket.
constexpr eng::Color kBurnTint{0.1f, 0.1f, 0.1f, 1};

/// One cell: a template, which variants it keeps (kAsIs: untouched, 0: none, n: number n).
struct Cell {
  static constexpr int kAsIs = -1;
  std::string templ;
  int wing = kAsIs;
  int skirt = kAsIs;
  bool burning = false;
  std::string label;
};

/// How many numbered children `prefix`1, `prefix`2, ... the template's root holds.
int variantCount(const nlohmann::json& templ, const std::string& prefix) {
  std::regex numbered(prefix + "[1-9]");
  int count = 0;
  for (const auto& child : templ.value("children", nlohmann::json::array())) {
    if (std::regex_match(child.value("name", std::string()), numbered)) ++count;
  }
  return count;
}

/// The cells of every sheet for the templates of `folder`, by sheet suffix ("" for the main one).
std::vector<std::pair<std::string, std::vector<Cell>>> planSheets(const fs::path& assets,
                                                                  const std::string& folder) {
  eng::Resources resources(assets, {});
  std::vector<Cell> all, bodies, wings, skirts, burning;
  for (const std::string& name : resources.templateNames()) {
    if (name.rfind(folder + "/", 0) != 0) continue;
    std::string error;
    const nlohmann::json* j = resources.templateJson(name, error);
    if (!j) {
      eng::logError(error);
      continue;
    }
    std::string shortName = name.substr(folder.size() + 1);
    int wingCount = variantCount(*j, AppFileRocket::kWingName);
    int skirtCount = variantCount(*j, AppFileRocket::kSkirtsName);
    bool hasVariants = wingCount > 1 || skirtCount > 1;
    int first = hasVariants ? 1 : Cell::kAsIs;
    all.push_back({name, first, first, false, shortName});
    burning.push_back({name, first, first, true, shortName + " burnt"});
    if (!hasVariants) continue;
    bodies.push_back({name, 0, 0, false, shortName + " body"});
    for (int n = 1; n <= wingCount; ++n) {
      wings.push_back({name, n, 0, false, shortName + " wing" + std::to_string(n)});
    }
    for (int n = 1; n <= skirtCount; ++n) {
      skirts.push_back({name, 0, n, false, shortName + " skirts" + std::to_string(n)});
    }
  }
  std::vector<std::pair<std::string, std::vector<Cell>>> sheets{{"", all}};
  if (!bodies.empty()) {
    sheets.push_back({"_bodies", bodies});
    sheets.push_back({"_wings", wings});
    sheets.push_back({"_skirts", skirts});
    sheets.push_back({"_burning", burning});
  }
  return sheets;
}

bool savePng(const fs::path& path, const eng::Picture& pic) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pic.rgb.data()), pic.width,
                                                      pic.height, 24, pic.width * 3, SDL_PIXELFORMAT_RGB24);
  if (!s) return false;
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  return rc == 0;
}

/// The cell's template, its variants cut as the cell says; null when it does not build.
std::unique_ptr<eng::Node> buildLook(eng::Resources& resources, const Cell& cell) {
  eng::SceneLoader loader(resources);
  std::string error;
  auto node = loader.instantiate(cell.templ, error);
  if (!node) {
    eng::logError(error);
    return nullptr;
  }
  if (cell.wing != Cell::kAsIs) AppFileRocket::keepRocketParts(node.get(), cell.wing - 1, cell.skirt - 1);
  if (cell.burning) {
    for (eng::Image* img : AppFileRocket::makeRocketSub2(node.get())) img->color = kBurnTint;
    for (const auto& c : node->children()) {
      if (c->name().rfind("burn", 0) == 0) c->setActive(true);
    }
  }
  return node;
}

/// Draws the cells in a grid on the night sky and writes the PNG.
bool renderSheet(const fs::path& assets, const std::vector<Cell>& cells, const fs::path& out) {
  int columns = std::min<int>(kMaxColumns, static_cast<int>(cells.size()));
  int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  int width = columns * kCellWidth, height = rows * kCellHeight;

  fs::path data = fs::temp_directory_path() / ("contact_sheet-" + std::to_string(::getpid()));
  eng::Engine engine;
  eng::EngineConfig config;
  config.window.headless = true;
  config.window.width = width;
  config.window.height = height;
  config.assets = assets;
  config.dataDir = data;
  config.noSound = true;
  config.fixedFrameTime = true;
  if (!engine.start(config)) return false;
  nlohmann::json scene = {{"nodes",
                           {{{"name", "Camera"},
                             {"components", {{{"type", "Camera"}, {"orthoSize", 6.67}, {"background", "#1d2b6e"}}}}},
                            {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}}}}};
  engine.runtime().scenes.setBuilder([&](const std::string& name) {
    eng::SceneLoader loader(engine.resources());
    std::string error;
    auto built = loader.buildSceneFromJson(name, scene, "contact sheet", error);
    if (!built) eng::logError(error);
    return built;
  });
  if (!engine.loadFirstScene("sheet")) return false;
  eng::Node* canvas = engine.runtime().scenes.active()->findPath("Canvas");
  float k = eng::Canvas::sizeFor(width, height).y / static_cast<float>(height);  // canvas units per pixel

  bool ok = true;
  for (size_t i = 0; i < cells.size(); ++i) {
    int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    eng::Node* slot = canvas->createChild(cells[i].label);
    slot->setAnchoredPosition({((col + 0.5f) * kCellWidth - width / 2.0f) * k,
                               (height / 2.0f - (row + 0.5f) * kCellHeight) * k});
    slot->setRectSize({kCellWidth * k, kCellHeight * k});
    if (auto look = buildLook(engine.resources(), cells[i])) {
      // raised so the flames below the rocket end above the label
      look->setAnchoredPosition({0, kLabelHeight * 1.5f * k});
      look->setLocalScale({k * kLookScale, k * kLookScale, 1});
      slot->addChild(std::move(look));
    } else {
      ok = false;
    }
    eng::Node* label = slot->createChild("label");
    label->setAnchoredPosition({0, (kLabelHeight - kCellHeight) * 0.5f * k});
    label->setRectSize({kCellWidth * k, kLabelHeight * k});
    auto* text = label->addComponent<eng::Text>();
    text->text = cells[i].label;
    text->fontSize = static_cast<int>(std::lround(26 * k));
    text->alignment = "MiddleCenter";
  }
  engine.runFrame(0);
  engine.runFrame(0);
  eng::Picture picture = engine.drawAndReadBack();
  std::error_code ignored;
  fs::remove_all(data, ignored);
  if (!savePng(out, picture)) {
    eng::logError("cannot write ", out.string());
    return false;
  }
  std::cout << out.string() << "\n";
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder;
  fs::path out, assets = PLOMET_SOURCE_ASSETS;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--templates") folder = argv[i + 1];
    else if (flag == "--out") out = argv[i + 1];
    else if (flag == "--assets") assets = argv[i + 1];
  }
  if (folder.empty() || out.empty()) {
    std::cerr << "usage: contact_sheet --templates FOLDER --out FILE.png [--assets DIR]\n";
    return 2;
  }
  auto sheets = planSheets(assets, folder);
  if (sheets.front().second.empty()) {
    std::cerr << "no templates under " << folder << "/\n";
    return 1;
  }
  std::error_code ec;
  if (out.has_parent_path()) fs::create_directories(out.parent_path(), ec);
  bool ok = true;
  for (const auto& [suffix, cells] : sheets) {
    fs::path file = out.parent_path() / (out.stem().string() + suffix + out.extension().string());
    ok = renderSheet(assets, cells, file) && ok;
  }
  return ok ? 0 : 1;
}
