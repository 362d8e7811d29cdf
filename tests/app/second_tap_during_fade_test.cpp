// SPDX-License-Identifier: GPL-3.0-or-later
// A child taps the workshop's and the title's back and start buttons twice, the second tap at
// the same place any frame up to a second after the first: wherever that lands (on the
// scene going, under the white, on the scene coming), the child must end in a scene that
// still answers its buttons.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/game_content.h"
#include "base/preference_keys.h"
#include "base/prefs.h"
#include "base/scene_names.h"
#include "catalog/rocket_store.h"
#include "engine/render/renderer.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scenario_runner.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/handler_source.h"
#include "frame/scene_controller.h"
#include "frame/scene_fade.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"
#include "workshop/launch_scene.h"

namespace {

struct DoubleTap {
  const char* name;
  const char* scene;
  const char* handler;  // what the tapped button sends
  const char* cameFrom;
  int rocketType;
};

/// The buttons a child uses to go on from each scene once the double tap has settled.
std::vector<std::string> waysOn(const std::string& scene) {
  if (scene == SceneNames::kTitle) return {"PushSpace"};
  if (scene == SceneNames::kLaunch) return {"PushBack", "PushSkip"};
  if (scene == SceneNames::kGame) return {"PushBook"};
  return {"PushBack"};
}

class SecondTapDuringFade : public ::testing::TestWithParam<DoubleTap> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine_.start(eng::test::headlessConfig(PLOMET_SOURCE_ASSETS, data_.path())));
    content_.emplace(engine_);
    ASSERT_TRUE(engine_.loadFirstScene(SceneNames::kTitle));
    frames(2);
  }
  eng::Runtime& rt() { return engine_.runtime(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_.runFrame(0);
  }
  std::string scene() { return rt().scenes.activeName(); }
  bool settled() {
    SceneFade* fade = SceneFade::current();
    return !rt().scenes.loadPending() && (!fade || !fade->isFading) && scene() != SceneNames::kLoading;
  }
  /// Runs until no switch is under way any more (the loading scene passes on by itself).
  void settle() {
    for (int i = 0; i < 900 && !settled(); ++i) frames(1);
    frames(10);
  }
  /// The active button that sends `handler`, if one shows.
  eng::Node* button(const std::string& handler) {
    for (eng::Node* root : rt().scenes.roots()) {
      std::vector<eng::Component*> all;
      root->getComponentsInChildren<eng::Component>(all);
      for (eng::Component* c : all) {
        auto* h = dynamic_cast<eng::HandlerSource*>(c);
        if (h && c->isActiveAndEnabled() && h->sendsHandler(handler)) return c->node();
      }
    }
    return nullptr;
  }
  void tap(const eng::Node& node) {
    const eng::Vec2 at = eng::ScenarioRunner::screenCentre(rt(), node);
    rt().input.queueDown(2, at);
    frames(1);
    rt().input.queueUp(2, at);
    frames(20);
  }
  /// A flick up the middle of the screen, as the launch asks for.
  void swipeUp(const eng::Node& body) {
    eng::Vec2 at = eng::ScenarioRunner::screenCentre(rt(), body);
    const float step = static_cast<float>(rt().renderer->height()) / 20;
    rt().input.queueDown(2, at);
    frames(1);
    for (int i = 0; i < 6; ++i) {
      at.y += step;
      rt().input.queueMove(2, at);
      frames(1);
    }
    rt().input.queueUp(2, at);
    frames(1);
  }
  void openAt(const DoubleTap& c) {
    RocketStore::setType(c.rocketType);
    Prefs::setString(PrefKeys::kPreviousScene, c.cameFrom);
    rt().scenes.load(c.scene);
    frames(1);
    settle();
    ASSERT_EQ(scene(), c.scene);
  }

  eng::test::ScratchFolder data_;
  eng::Engine engine_;
  std::optional<GameContent> content_;
};

TEST_P(SecondTapDuringFade, EveryDelayEndsInAUsableScene) {
  const DoubleTap& c = GetParam();
  for (int delay = 0; delay <= 60; ++delay) {
    SCOPED_TRACE("second tap " + std::to_string(delay) + " frames after the first");
    openAt(c);
    eng::Node* first = button(c.handler);
    ASSERT_NE(first, nullptr);
    const eng::Vec2 at = eng::ScenarioRunner::screenCentre(rt(), *first);
    // Two fingers, so that the second tap may come down in the very frame of the first.
    for (int frame = 0; frame <= delay + 1; ++frame) {
      if (frame == 0) rt().input.queueDown(0, at);
      if (frame == 1) rt().input.queueUp(0, at);
      if (frame == delay) rt().input.queueDown(1, at);
      if (frame == delay + 1) rt().input.queueUp(1, at);
      frames(1);
    }
    settle();
    const std::string landed = scene();
    SCOPED_TRACE("landed in " + landed);
    auto* controller = rt().scenes.findComponent<SceneController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->isUpdateDisable);
    if (auto* launch = dynamic_cast<LaunchScene*>(controller)) {
      EXPECT_FALSE(launch->leaving);
    }

    // Usable: one of its ways on shows and takes the child to another scene. A tap that
    // landed on the title's settings button has opened its window, which closes first; a
    // launch whose countdown began waits for the swipe, after which skip shows.
    if (eng::Node* close = button("PushSettingWinClose")) tap(*close);
    eng::Node* wayOn = nullptr;
    for (int i = 0; i < 900 && !wayOn; ++i) {
      for (const std::string& handler : waysOn(landed)) {
        if (!wayOn) wayOn = button(handler);
      }
      if (!wayOn && i == 60 && landed == SceneNames::kLaunch) swipeUp(*controller->panelBody);
      if (!wayOn) frames(1);
    }
    ASSERT_NE(wayOn, nullptr);
    tap(*wayOn);
    frames(90);
    EXPECT_NE(scene(), landed);
    if (HasFatalFailure() || HasNonfatalFailure()) return;  // one delay's story is enough
  }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SecondTapDuringFade,
    ::testing::Values(DoubleTap{"TitleSpace", SceneNames::kTitle, "PushSpace", SceneNames::kTitle, 0},
                      DoubleTap{"TitleBook", SceneNames::kTitle, "PushDic", SceneNames::kTitle, 0},
                      DoubleTap{"ChoiceStartReady", SceneNames::kChoice, "PushStart", SceneNames::kTitle, 0},
                      DoubleTap{"ChoiceStartCustom", SceneNames::kChoice, "PushStart", SceneNames::kTitle, 99},
                      DoubleTap{"ChoiceBack", SceneNames::kChoice, "PushBack", SceneNames::kTitle, 0},
                      DoubleTap{"FactoryOk", SceneNames::kFactory, "PushOk", SceneNames::kChoice, 99},
                      DoubleTap{"FactoryBack", SceneNames::kFactory, "PushBack", SceneNames::kChoice, 99},
                      DoubleTap{"LaunchStart", SceneNames::kLaunch, "PushStart", SceneNames::kChoice, 0},
                      DoubleTap{"LaunchBackToChoice", SceneNames::kLaunch, "PushBack", SceneNames::kChoice, 0},
                      DoubleTap{"LaunchBackToFactory", SceneNames::kLaunch, "PushBack", SceneNames::kFactory, 99}),
    [](const ::testing::TestParamInfo<DoubleTap>& info) { return std::string(info.param.name); });

}  // namespace
