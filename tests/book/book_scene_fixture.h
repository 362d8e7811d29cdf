// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real picture book scene over a data folder the test fills first: the game's content, a
// headless engine, and short ways to the book's controller and nodes.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/game_content.h"
#include "base/preference_keys.h"
#include "base/prefs.h"
#include "base/scene_names.h"
#include "book/book_scene.h"
#include "catalog/book_list.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/platform.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene.h"
#include "services/parental_gate.h"
#include "tests/book/book_pictures.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"

namespace book_test {

class BookSceneTest : public ::testing::Test {
 protected:
  static constexpr const char* kBody = "Canvas/panelBody";

  void SetUp() override {
    ASSERT_TRUE(engine_.start(eng::test::headlessConfig(PLOMET_SOURCE_ASSETS, data_.path())));
    content_.emplace(engine_);
  }
  /// Opens the book in `language` and lets its first frames run.
  void open(const std::string& language = "ja") {
    rt().platform->language = language;
    ASSERT_TRUE(engine_.loadFirstScene(SceneNames::kBook));
    frames(2);
    ASSERT_NE(rt().scenes.findComponent<BookScene>(), nullptr);
  }
  /// Leaves and opens the book again, as a child coming back to it.
  void reopen() {
    rt().scenes.load(SceneNames::kBook);
    frames(3);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_.runFrame(0);
  }
  eng::Runtime& rt() { return engine_.runtime(); }
  BookScene& book() { return *rt().scenes.findComponent<BookScene>(); }
  eng::Node* node(const std::string& pathInBody) {
    return rt().scenes.active()->findPath(std::string(kBody) + "/" + pathInBody);
  }
  bool shows(const std::string& pathInBody) {
    eng::Node* n = node(pathInBody);
    return n && n->activeInHierarchy();
  }
  /// File names of the list's items on screen, in sibling order.
  std::vector<std::string> heldItems() {
    std::vector<std::string> names;
    for (const auto& child : book().listContent->children()) {
      if (child->activeSelf()) names.push_back(child->name());
    }
    return names;
  }
  /// The record of a picture by its file name; null when the list has none.
  const BookEntry* record(const std::string& file) {
    for (const auto& p : book().pictures) {
      if (p.file == file) return &p;
    }
    return nullptr;
  }
  /// Saves the prepared book and its previous opening date.
  std::vector<std::string> saveMixedBook() {
    std::vector<std::string> files;
    for (const Shot& shot : mixedBook()) files.push_back(saveShot(shot));
    Prefs::setString(PrefKeys::kBookOpened, kPreviousOpening);
    return files;
  }
  /// Answers the open grown-ups' gate rightly.
  void answerGate() {
    ParentalGate* gate = ParentalGate::find();
    ASSERT_TRUE(gate && gate->isOpen());
    for (char digit : std::to_string(gate->numberA * gate->numberB)) gate->PushGateKey(std::string(1, digit));
    gate->PushGateOk();
  }
  std::vector<std::string> soundsStarted() {
    std::vector<std::string> names;
    for (const auto& s : rt().audio->takeStarts()) names.push_back(s.clipName);
    return names;
  }

  eng::test::ScratchFolder data_;  // first, so it outlives the engine that writes into it
  eng::Engine engine_;
  std::optional<GameContent> content_;
};

}  // namespace book_test
