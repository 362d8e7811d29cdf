// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/content_check.h"

#include <filesystem>
#include <iostream>

#include "app/svg_gradient_rule.h"
#include "app/touch_target_rule.h"
#include "base/language.h"
#include "engine/core/log.h"
#include "engine/files/atomic_file.h"
#include "engine/render/sprite.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "sound/synth/sound_sheet.h"

bool checkContent(eng::Engine& engine) {
  eng::Resources& res = engine.resources();
  int checked = 0;
  for (const auto& name : res.spriteNames()) {
    auto sprite = res.sprite(name);
    // Rasterise once at native size: the SVG must be one the rasteriser reads.
    if (sprite && !sprite->texture(engine.renderer(), sprite->nativeSize())) {
      eng::logError("sprite ", name, " cannot be drawn");
    }
    ++checked;
  }
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(res.assets() / "art", ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().extension() != ".svg") continue;
    std::string flat = flatDrawnGradient(eng::readWholeFile(it->path()).value_or(std::string()));
    if (!flat.empty()) eng::logError(it->path().string(), ": gradient drawn flat, use percentages: ", flat);
  }
  // Clips are made when first played; the check makes each one now and judges how it sounds.
  checked += synth::checkGameClips(res);
  eng::SceneLoader loader(res);
  auto reportSmallTargets = [](const std::string& file, const eng::Node& root) {
    for (const auto& line : smallTouchTargets(root)) {
      if (isAcceptedSmallTarget(line)) std::cout << "still under the touch size, accepted for now: " << line << "\n";
      else eng::logError(file, ": ", line);
    }
  };
  for (const auto& name : res.templateNames()) {
    std::string error;
    auto node = loader.instantiate(name, error);
    if (!node) eng::logError(error);
    else reportSmallTargets(res.templateFile(name).string(), *node);
    ++checked;
  }
  for (const auto& name : res.sceneNames()) {
    std::string error;
    auto scene = loader.buildScene(name, error);
    if (!scene) eng::logError(error);
    else for (const auto& root : scene->roots()) reportSmallTargets(res.sceneFile(name).string(), *root);
    ++checked;
  }
  // Every translation the game ships reads (a broken one is logged as it is read).
  for (const std::string& code : Language::shipped()) {
    Language::recordOf(code);
    ++checked;
  }
  // An empty or misplaced asset folder is the worst content of all, not a clean one.
  if (res.sceneNames().empty() || res.spriteNames().empty()) {
    eng::logError("no scenes or no sprites in ", res.assets().string());
  }
  int problems = eng::loggedProblemCount();
  std::cout << "checked " << checked << " assets: " << problems << " problem(s)\n";
  return problems == 0;
}
