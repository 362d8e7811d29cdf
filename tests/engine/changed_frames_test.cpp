// SPDX-License-Identifier: GPL-3.0-or-later
// A window draws a frame only when its picture changed: a still scene draws nothing more once
// its first frame is shown, a moving one draws every frame, each kind of change on screen is
// drawn (once, or until its art has its copy at the new size), and a change nobody can see
// draws nothing.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/image/picture.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "tests/engine/headless_engine.h"

namespace {

using nlohmann::json;

// Moves its node a little every frame.
struct Drifter : eng::Component {
  static void describe(eng::Schema<Drifter>&) {}
  void update() override {
    node()->setAnchoredPosition(node()->anchoredPosition() + eng::Vec2{1, 0});
  }
};
PLOMET_COMPONENT(Drifter);

eng::Picture plainPicture(std::uint8_t grey) {
  eng::Picture p;
  p.width = p.height = 4;
  p.rgb.assign(4 * 4 * 3, grey);
  return p;
}

class ChangedFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    auto box = [](const char* name, json components) {
      return json{{"name", name}, {"size", {200, 200}}, {"components", components}};
    };
    json hidden = box("Hidden", {{{"type", "Image"}}});
    hidden["active"] = false;
    json nodes = {
        {{"name", "Main Camera"}, {"components", {{{"type", "Camera"}, {"orthoSize", 6.67}}}}},
        {{"name", "Canvas"},
         {"components", {{{"type", "Canvas"}}}},
         {"children",
          {box("Box", {{{"type", "Image"}}}), box("Art", {{{"type", "Image"}, {"sprite", "ui/button_back"}}}),
           box("Photo", {{{"type", "RawImage"}}}),
           box("Label", {{{"type", "Text"}, {"text", "sun"}}}), hidden}}}};
    ASSERT_TRUE(game.open(nodes));
    game.find("Canvas/Photo")->getComponent<eng::RawImage>()->setPicture(plainPicture(40));
    settle();
  }
  int drawn() { return game.engine.renderer().drawCount(); }
  /// Frames enough for the picture to stand still; how many of them were drawn.
  int settle() {
    const int before = drawn();
    game.frames(10);
    return drawn() - before;
  }
  eng::Node* node(const char* path) { return game.find(path); }

  eng::test::HeadlessEngine game{0, 0, true};
};

TEST_F(ChangedFrames, AStillSceneDrawsNoFrameOnceItIsShown) {
  const int before = drawn();
  game.frames(120);
  EXPECT_EQ(drawn(), before);
}

TEST_F(ChangedFrames, AMovingSceneDrawsEveryFrame) {
  node("Canvas/Box")->addComponent<Drifter>();
  game.frames(1);  // it starts before its first update
  const int before = drawn();
  game.frames(30);
  EXPECT_EQ(drawn() - before, 30);
}

TEST_F(ChangedFrames, EachChangeOnScreenIsDrawnAndAnUnseenOneNotAtAll) {
  struct Case {
    const char* what;
    std::function<void()> change;
    int fewest, most;  // frames drawn for it
  };
  const Case cases[] = {
      {"moved",
       [&] {
         node("Canvas/Box")->setAnchoredPosition({30, 0});
       },
       1, 1},
      {"turned",
       [&] {
         node("Canvas/Box")->setLocalEulerAngles({0, 0, 20});
       },
       1, 1},
      {"scaled",
       [&] {
         node("Canvas/Box")->setLocalScale({1.5f, 1, 1});
       },
       1, 1},
      {"tinted",
       [&] {
         node("Canvas/Box")->getComponent<eng::Image>()->color = {1, 0, 0, 1};
       },
       1, 1},
      {"text changed", [&] { node("Canvas/Label")->getComponent<eng::Text>()->setText("moon"); },
       1, 1},
      // Art and photographs are drawn until they have their copy at the size they are drawn
      // at, which is made after a few draws at that size.
      {"new picture of the same size",
       [&] { node("Canvas/Photo")->getComponent<eng::RawImage>()->setPicture(plainPicture(200)); },
       eng::Sprite::kSettleDraws, eng::Sprite::kSettleDraws + 1},
      {"art drawn larger",
       [&] {
         node("Canvas/Art")->setLocalScale({1.5f, 1.5f, 1});
       },
       eng::Sprite::kSettleDraws, eng::Sprite::kSettleDraws + 1},
      {"hidden", [&] { node("Canvas/Box")->setActive(false); }, 1, 1},
      {"shown", [&] { node("Canvas/Hidden")->setActive(true); }, 1, 1},
      {"sky colour",
       [&] {
         game.engine.runtime().scenes.findComponent<eng::Camera>()->background = {0, 0, 0, 1};
       },
       1, 1},
      {"set to what it was",
       [&] { node("Canvas/Label")->getComponent<eng::Text>()->setText("moon"); }, 0, 0},
      {"an inactive node moved",
       [&] {
         node("Canvas/Box")->setAnchoredPosition({-300, 0});
       },
       0, 0},
  };
  for (const Case& c : cases) {
    c.change();
    const int frames = settle();
    EXPECT_GE(frames, c.fewest) << c.what;
    EXPECT_LE(frames, c.most) << c.what;
  }
}

}  // namespace
