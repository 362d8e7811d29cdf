// SPDX-License-Identifier: GPL-3.0-or-later
// The particle emitter component: emits only while playing, its particles finish their lives
// after a stop, and they are drawn where the chosen space puts them.

#include "engine/particles/particle_emitter.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/messages.h"
#include "engine/scene/node.h"
#include "tests/engine/headless_engine.h"

namespace eng {
namespace {
using json = nlohmann::json;

// Runs a ParticleEmitter inside a headless engine and checks when it emits and where its particles
// appear. emitterNode builds the JSON for a node named Smoke with one emitter. Each test opens a
// scene with it, finds the component by the node's path, steps fixed 1/60 s frames and then looks
// at the live particles or at pixels read back from a drawn frame. The scene must open before a
// node is looked up, which is why the tests assert on open.
json emitterNode(json settings, bool playOnAwake, bool worldSpace, Vec2 position) {
  return {{"name", "Smoke"},
          {"pos", {position.x, position.y}},
          {"components", json::array({{{"type", "ParticleEmitter"},
                                       {"settings", settings},
                                       {"playOnAwake", playOnAwake},
                                       {"worldSpace", worldSpace}}})}};
}

// One way to start and stop an emitter. The callbacks let the same test body drive direct calls,
// node messages and an emitter that starts by itself.
struct PlayCase {
  std::string name;
  bool playOnAwake;
  std::function<void(ParticleEmitter&)> start;
  std::function<void(ParticleEmitter&)> stop;
};

class ParticleEmitterPlayTest : public testing::TestWithParam<PlayCase> {};

TEST_P(ParticleEmitterPlayTest, EmitsWhilePlayingAndEmptiesAfterStop) {
  const PlayCase& c = GetParam();
  test::HeadlessEngine h;
  // At 60 particles a second, about one starts per frame, and a life of 0.5 s is 30 frames.
  json settings = {{"rate", 60}, {"lifetime", 0.5}, {"startSpeed", 0}};
  ASSERT_TRUE(h.open(json::array({emitterNode(settings, c.playOnAwake, false, {})})));
  auto* emitter = h.find("Smoke")->getComponent<ParticleEmitter>();
  h.frames(5);
  // Before start is called, only an emitter with playOnAwake set may have particles.
  EXPECT_EQ(emitter->particles().empty(), !c.playOnAwake);

  c.start(*emitter);
  h.frames(10);
  EXPECT_FALSE(emitter->particles().empty());
  c.stop(*emitter);
  // The oldest particle is at most 5 + 10 + 2 = 17 frames old here, well short of its 30, so the
  // set must not be empty yet.
  h.frames(2);
  EXPECT_FALSE(emitter->particles().empty()) << "stopping ends emission, not the live particles";
  EXPECT_TRUE(emitter->isAlive());
  h.frames(40);  // longer than a particle's life
  EXPECT_TRUE(emitter->particles().empty());
  EXPECT_FALSE(emitter->isAlive());
}

// In the PlayOnAwake case start does nothing, because the emitter is already playing when the
// scene runs. The Messages case also requires sendMessage to return 1 for both messages.
INSTANTIATE_TEST_SUITE_P(
    Controls, ParticleEmitterPlayTest,
    testing::Values(PlayCase{"Calls", false, [](ParticleEmitter& e) { e.play(); },
                             [](ParticleEmitter& e) { e.stop(); }},
                    PlayCase{"Messages", false,
                             [](ParticleEmitter& e) { EXPECT_EQ(sendMessage(e.node(), "Play"), 1); },
                             [](ParticleEmitter& e) { EXPECT_EQ(sendMessage(e.node(), "Stop"), 1); }},
                    PlayCase{"PlayOnAwake", true, [](ParticleEmitter&) {},
                             [](ParticleEmitter& e) { e.stop(); }}),
    [](const testing::TestParamInfo<PlayCase>& info) { return info.param.name; });

TEST(ParticleEmitterTest, ClearAndRateZero) {
  test::HeadlessEngine h;
  // A life of 5 s is 300 frames, far beyond the 30 run here, so particles can vanish only through
  // clear and not through age.
  json settings = {{"rate", 60}, {"lifetime", 5}, {"startSpeed", 0}};
  ASSERT_TRUE(h.open(json::array({emitterNode(settings, true, false, {})})));
  auto* emitter = h.find("Smoke")->getComponent<ParticleEmitter>();
  h.frames(10);
  // The rate goes to 0 before the clear, so the next ten frames add nothing and the set stays
  // empty. Raising the rate later resumes emission without another play call.
  emitter->setRate(0);
  emitter->clear();
  h.frames(10);
  EXPECT_TRUE(emitter->particles().empty());
  EXPECT_TRUE(emitter->isAlive()) << "still playing, at rate 0";
  emitter->setRate(60);
  h.frames(10);
  EXPECT_FALSE(emitter->particles().empty());
}

struct DrawCase {
  std::string name;
  bool onCanvas;
  bool worldSpace;
  Vec2 from, to;  // the node's position before and after the move, in its parent's units
  int litX, darkX;  // renderer columns on the middle row that must and must not show particles
};

class ParticleEmitterDrawTest : public testing::TestWithParam<DrawCase> {};

bool lit(const Picture& picture, int x, int y) {
  // Pixels are stored row by row with three bytes each. The cast widens the index before the
  // multiplication. x and y must lie inside the picture, as they are not checked here.
  const std::uint8_t* p = &picture.rgb[(std::size_t(y) * picture.width + x) * 3];
  return p[0] > 200 && p[1] > 200 && p[2] > 200;
}

TEST_P(ParticleEmitterDrawTest, DrawsInTheNodesSpace) {
  const DrawCase& c = GetParam();
  test::HeadlessEngine h;
  // Still, white particles: in the world 0.5 units (67 pixels), on the canvas 100 units.
  json settings = {{"rate", 120}, {"lifetime", 10}, {"startSpeed", 0},
                   {"startSize", c.onCanvas ? 100 : 0.5}};
  json emitter = emitterNode(settings, true, c.worldSpace, c.from);
  json nodes = json::array({emitter});
  if (c.onCanvas) {
    nodes = json::parse(R"([{"name": "Canvas", "components": [{"type": "Canvas"}]}])");
    nodes[0]["children"] = json::array({emitter});
  }
  ASSERT_TRUE(h.open(nodes));
  // Three frames at 120 a second are 0.05 s, enough for about six particles, all at c.from because
  // their speed is 0.
  h.frames(3);
  Node* smoke = h.find(c.onCanvas ? "Canvas/Smoke" : "Smoke");
  // Emission stops before the move, so whatever lights a column was emitted at the old position.
  // World-space particles must stay there, while local ones must follow the node.
  smoke->getComponent<ParticleEmitter>()->stop();
  smoke->setAnchoredPosition(c.to);

  Picture frame = h.engine.drawAndReadBack();
  // The nodes sit at y = 0, the middle row. A world x of -2 falls on column 375 - 2 * 133.4, about
  // 108, and +2 on about 642.
  int middle = frame.height / 2;
  EXPECT_TRUE(lit(frame, c.litX, middle));
  EXPECT_FALSE(lit(frame, c.darkX, middle));
}

// 750 x 1334 renderer: 133.4 pixels per world unit, one pixel per canvas unit.
INSTANTIATE_TEST_SUITE_P(
    Spaces, ParticleEmitterDrawTest,
    testing::Values(DrawCase{"WorldSpaceStaysBehind", false, true, {-2, 0}, {2, 0}, 108, 642},
                    DrawCase{"LocalMovesWithTheNode", false, false, {-2, 0}, {2, 0}, 642, 108},
                    DrawCase{"WorldSpaceOnCanvas", true, true, {-200, 0}, {200, 0}, 175, 575},
                    // 100 canvas units wide: lit 45 to the side, dark 60 to the side.
                    DrawCase{"SizeInCanvasUnits", true, false, {0, 0}, {0, 0}, 375 + 45, 375 + 60}),
    [](const testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

// Smoke left on scrolling ground: the source moves on, the puffs stay on the ground and ride
// along when the ground itself moves.
TEST(ParticleEmitterTest, ParticlesInAnotherNodesSpaceRideWithIt) {
  test::HeadlessEngine h;
  json settings = {{"rate", 120}, {"lifetime", 10}, {"startSpeed", 0}, {"startSize", 100}};
  json smoke = emitterNode(settings, true, true, {-200, 0});
  smoke["components"][0]["simulationSpace"] = "Canvas/Ground";
  json nodes = json::parse(R"([{"name": "Canvas", "components": [{"type": "Canvas"}],
                                "children": [{"name": "Ground", "size": [750, 1334]}]}])");
  nodes[0]["children"][0]["children"] = json::array({smoke});
  ASSERT_TRUE(h.open(nodes));
  h.frames(3);
  Node* source = h.find("Canvas/Ground/Smoke");
  source->getComponent<ParticleEmitter>()->stop();
  source->setAnchoredPosition({200, 0});         // the source moves away: the puffs stay
  h.find("Canvas/Ground")->setAnchoredPosition({100, 0});  // the ground moves: they go with it
  Picture frame = h.engine.drawAndReadBack();
  int middle = frame.height / 2;
  EXPECT_TRUE(lit(frame, 375 - 100, middle));
  EXPECT_FALSE(lit(frame, 375 - 200, middle));
  EXPECT_FALSE(lit(frame, 375 + 300, middle));
}

}  // namespace
}  // namespace eng
