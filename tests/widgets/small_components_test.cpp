// SPDX-License-Identifier: GPL-3.0-or-later
// The small shared components: spinner, timers, the on-screen trigger and the picture loader.

#include "catalog/picture_store.h"
#include "widgets/small_components.h"

#include <gtest/gtest.h>

#include "engine/image/picture.h"
#include "engine/scene/node.h"
#include "engine/ui/raw_image.h"
#include "tests/app/headless_game.h"

namespace {

using game::test::HeadlessGame;

// Counts the messages a FirstSightTrigger sends it.
class CubeReceiver : public eng::Component {
 public:
  // Both triggers of cubeScene report to this one counter, so it reads 2 once each has fired.
  int calls = 0;
  // The message name has to match the method field in cubeScene, as the triggers find the handler
  // by that text.
  static void describe(eng::Schema<CubeReceiver>& s) { s.message("TutorialStart", &CubeReceiver::called); }
  void called() { ++calls; }
};
// cubeScene names this type as text, so it has to be registered for the scene to create it.
PLOMET_COMPONENT(CubeReceiver);

// The scene takes ownership and the caller gets a plain pointer, valid for as long as the node
// exists. Callers add components and then call goLive themselves.
eng::Node* addRoot(HeadlessGame& game, const std::string& name) {
  return game.rt().scenes.active()->addRoot(std::make_unique<eng::Node>(name));
}

// Where the x axis of the node points after its local rotation.
eng::Vec2 turnedXAxis(const eng::Node* n) { return n->localMatrix().transformPoint({1, 0, 0}).xy(); }

// Thirty frames of 1/60 s are 0.5 s. A period of 2 gives a quarter turn, so the x axis ends at {0,
// 1}, or at {0, -1} clockwise; a period of 1 gives a half turn to {-1, 0}. Zero and negative
// periods must leave the targets unturned.
TEST(MonoRoll, TurnsEveryTargetAFullTurnPerPeriod) {
  const struct { bool right; float period; eng::Vec2 axis; } cases[] = {
      {false, 2, {0, 1}}, {true, 2, {0, -1}}, {false, 1, {-1, 0}}, {false, 0, {1, 0}}, {true, -1, {1, 0}}};
  for (const auto& c : cases) {
    // A new game for each case keeps earlier spinners out of the scene.
    HeadlessGame game;
    ASSERT_TRUE(game.open());
    eng::Node* spinner = addRoot(game, "Spinner");
    std::vector<eng::Node*> targets{spinner->createChild("A"), spinner->createChild("B")};
    auto* roll = spinner->addComponent<Spinner>();
    roll->targets = targets;
    roll->secondsPerTurn = c.period;
    roll->clockwise = c.right;
    spinner->goLive();
    game.frames(30);  // half a second
    for (const eng::Node* t : targets) {
      const eng::Vec2 axis = turnedXAxis(t);
      EXPECT_NEAR(axis.x, c.axis.x, 1e-3) << c.period << (c.right ? " right" : " left");
      EXPECT_NEAR(axis.y, c.axis.y, 1e-3) << c.period << (c.right ? " right" : " left");
    }
  }
}

// Two frames are 0.033 s and three are 0.05 s, so 0.04 s runs out between the two groups of
// checks.
TEST(ParticleTimers, SwitchOffOrRemoveTheirNodeWhenTheTimeRunsOut) {
  HeadlessGame game;
  ASSERT_TRUE(game.open());
  eng::Node* off = addRoot(game, "Off");
  auto* deactive = off->addComponent<DeactivateAfter>();
  deactive->seconds = 0.04f;  // runs out in the third frame of 1/60 s
  eng::Node* gone = addRoot(game, "Gone");
  gone->addComponent<DestroyAfter>()->seconds = 0.04f;
  off->goLive();
  gone->goLive();

  game.frames(2);
  EXPECT_TRUE(off->activeSelf());
  EXPECT_NE(game.rt().scenes.find("Gone"), nullptr);
  game.frames(1);
  EXPECT_FALSE(off->activeSelf());
  // The field itself counts down and must stop at exactly 0, not at the small negative rest of the
  // third frame.
  EXPECT_EQ(deactive->seconds, 0);
  // Looked up by name because the pointer to a removed node must not be used any more.
  EXPECT_EQ(game.rt().scenes.find("Gone"), nullptr);
}

// A camera, a canvas with a FirstSightTrigger and its receiver, and a FirstSightTrigger in the world.
nlohmann::json cubeScene(eng::Vec2 canvasPos, eng::Vec2 worldPos) {
  // The order of the nodes matters: the test without a receiver reaches the canvas as nodes[2] and
  // the world cube as nodes[3].
  return {{"nodes",
           {{{"name", "Camera"}, {"components", {{{"type", "Camera"}, {"orthoSize", 5}}}}},
            {{"name", "Receiver"}, {"components", {{{"type", "CubeReceiver"}}}}},
            {{"name", "Canvas"},
             {"components", {{{"type", "Canvas"}}}},
             {"children",
              {{{"name", "Cube"}, {"pos", {canvasPos.x, canvasPos.y}}, {"size", {100, 100}},
                {"components", {{{"type", "FirstSightTrigger"}, {"receiver", "Receiver"}, {"method", "TutorialStart"}}}}}}}},
            {{"name", "WorldCube"}, {"pos", {worldPos.x, worldPos.y}}, {"size", {1, 1}},
             {"components", {{{"type", "FirstSightTrigger"}, {"receiver", "Receiver"}, {"method", "TutorialStart"}}}}}}}};
}

// Both cubes start just outside, and each is then moved in by itself, so every step of the count
// belongs to one of them.
TEST(StartCube, FiresOnceWhenItsRectFirstOverlapsTheScreen) {
  HeadlessGame game;
  // Canvas 1334 high: y beyond ±717 is off screen. World: 5 units each way up and down.
  game.scenes["cubes"] = cubeScene({0, 900}, {0, 5.6f});
  ASSERT_TRUE(game.open("cubes"));
  game.frames(3);
  auto* receiver = game.rt().scenes.find("Receiver")->getComponent<CubeReceiver>();
  EXPECT_EQ(receiver->calls, 0);

  eng::Node* cube = game.rt().scenes.find("Canvas/Cube");
  ASSERT_NE(cube, nullptr);
  // The cube is 100 high, so its lower edge goes from 850 to 650, under the screen's top at 1334 /
  // 2 = 667.
  cube->setAnchoredPosition({0, 700});  // its lower edge now reaches into the screen
  game.frames(1);
  EXPECT_EQ(receiver->calls, 1);
  EXPECT_EQ(game.rt().scenes.find("Canvas/Cube"), nullptr);

  // The lower edge goes from 5.6 - 0.5 = 5.1 to 4.9, inside the 5 units that the camera shows.
  // Three frames give a trigger that failed to stop after firing the chance to count again.
  game.rt().scenes.find("WorldCube")->setAnchoredPosition({0, 5.4f});
  game.frames(3);
  EXPECT_EQ(receiver->calls, 2);
  EXPECT_EQ(game.rt().scenes.find("WorldCube"), nullptr);
}

// Both cubes stand at the centre, on screen from the start, so one frame has to be enough to
// remove them even though there is nobody to tell.
TEST(StartCube, WithoutAReceiverItStillGoes) {
  HeadlessGame game;
  nlohmann::json scene = cubeScene({0, 0}, {0, 0});
  scene["nodes"][2]["children"][0]["components"][0]["receiver"] = nullptr;
  scene["nodes"][3]["components"][0]["receiver"] = nullptr;
  game.scenes["cubes"] = scene;
  ASSERT_TRUE(game.open("cubes"));
  game.frames(1);
  EXPECT_EQ(game.rt().scenes.find("Canvas/Cube"), nullptr);
  EXPECT_EQ(game.rt().scenes.find("WorldCube"), nullptr);
}

TEST(DelayedPictureLoad, LoadsTheThumbnailAfterItsTurn) {
  HeadlessGame game;
  ASSERT_TRUE(game.open());
  // Four by two pixels with three bytes each.
  eng::Picture picture{4, 2, std::vector<std::uint8_t>(4 * 2 * 3, 200)};
  std::filesystem::create_directories(PictureStore::thumbFolder());
  ASSERT_TRUE(eng::savePictureJpeg(PictureStore::thumbFolder() / "thumb.jpg", picture));

  // The second name has no file and the third leads out of the thumbnail folder; neither may give
  // a picture.
  const struct { std::filesystem::path file; bool loads; } cases[] = {{"thumb.jpg", true}, {"none.jpg", false},
                                                                     {"../thumb.jpg", false}};
  for (const auto& c : cases) {
    // The nodes of all three cases share a name and stay in the scene, so the test keeps to its
    // pointers and does not look them up.
    eng::Node* n = addRoot(game, "Thumb");
    auto* image = n->addComponent<eng::RawImage>();
    auto* loader = n->addComponent<DelayedPictureLoad>();
    n->goLive();
    // The turn 3 times 0.02 s gives the delay. Three frames make 0.05 s, still short of it, and
    // the fourth reaches 0.067 s.
    loader->arm(3, c.file.string(), 0.02f);  // 0.06 s: after the fourth frame
    game.frames(3);
    EXPECT_FALSE(image->hasPicture()) << c.file;
    game.frames(1);
    EXPECT_EQ(image->hasPicture(), c.loads) << c.file;
    // The loader switches itself off after its one try, whether or not a picture came of it.
    EXPECT_FALSE(loader->enabled()) << c.file;
  }
}

}  // namespace
