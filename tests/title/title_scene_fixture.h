// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real title scene over a throw-away data folder, with a way out of the game that only
// records what it was asked to do, and short ways to the controller, its nodes and the gate.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/game_content.h"
#include "base/scene_names.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/platform.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene.h"
#include "services/link_settings.h"
#include "services/parental_gate.h"
#include "services/way_out.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"
#include "title/title_scene.h"

namespace title_test {

/// Counts every way out instead of taking it.
class RecordingWayOut : public WayOut {
 public:
  std::vector<std::string> opened;
  std::vector<std::string> copied;
  int quits = 0;
  bool openUrl(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  bool copyText(const std::string& text) override {
    copied.push_back(text);
    return true;
  }
  void quit() override { ++quits; }
  int total() const { return static_cast<int>(opened.size() + copied.size()) + quits; }
};

/// Every address set, as a grown-up might.
inline LinkSettings allLinks() {
  LinkSettings l;
  l.maker = "https://maker.example/";
  l.pictureBook = "https://book.example/";
  l.lineSend = "https://line.example/send";
  l.lineFriend = "https://line.example/friend";
  l.twitter = "https://twitter.example/maker";
  l.facebook = "https://facebook.example/maker";
  l.instagram = "https://instagram.example/maker";
  l.review = "https://review.example/plomet";
  return l;
}

class TitleSceneTest : public ::testing::Test {
 public:
  static constexpr const char* kBody = "Canvas/panelBody";

  void SetUp() override {
    saved_ = LinkSettings::current();
    WayOut::install(&wayOut);
    eng::EngineConfig config = eng::test::headlessConfig(PLOMET_SOURCE_ASSETS, data_.path());
    config.offline = !online();  // the web client answers only tests that serve the remote settings
    ASSERT_TRUE(engine_.start(config));
    content_.emplace(engine_);
  }
  void TearDown() override {
    WayOut::install(nullptr);
    LinkSettings::current() = saved_;
  }
  virtual bool online() const { return false; }
  /// Opens the title in `language` with these settings and lets its first frames run.
  void open(const std::string& language = "ja", LinkSettings links = LinkSettings{}) {
    LinkSettings::current() = links;
    rt().platform->language = language;
    ASSERT_TRUE(engine_.loadFirstScene(SceneNames::kTitle));
    frames(2);
    ASSERT_NE(rt().scenes.findComponent<TitleScene>(), nullptr);
  }
  /// Starts the title again, as coming back to it.
  void restart() {
    rt().scenes.load(SceneNames::kTitle);
    frames(2);
  }
  /// Runs past the wait for the remote settings.
  void pastRemoteWait() { frames(static_cast<int>(kRemoteSettingsWaitSeconds * 60) + 2); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_.runFrame(0);
  }
  eng::Runtime& rt() { return engine_.runtime(); }
  TitleScene& title() { return *rt().scenes.findComponent<TitleScene>(); }
  ParentalGate& gate() { return *ParentalGate::find(); }
  eng::Node* node(const std::string& pathInBody) {
    return rt().scenes.active()->findPath(std::string(kBody) + "/" + pathInBody);
  }
  bool shows(const std::string& pathInBody) {
    eng::Node* n = node(pathInBody);
    return n && n->activeInHierarchy();
  }
  void answerGate(bool right) {
    ASSERT_TRUE(gate().isOpen());
    int product = gate().numberA * gate().numberB + (right ? 0 : 1);
    for (char c : std::to_string(product)) gate().PushGateKey(std::string(1, c));
    gate().PushGateOk();
  }
  std::vector<std::string> soundsStarted() {
    std::vector<std::string> names;
    for (const auto& s : rt().audio->takeStarts()) names.push_back(s.clipName);
    return names;
  }

  RecordingWayOut wayOut;
  eng::test::ScratchFolder data_;  // first, so it outlives the engine that writes into it
  eng::Engine engine_;
  std::optional<GameContent> content_;

 private:
  LinkSettings saved_;
};

}  // namespace title_test
