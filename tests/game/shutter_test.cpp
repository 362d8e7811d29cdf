// SPDX-License-Identifier: GPL-3.0-or-later
// The Shutter through whole shots with fixed 1/60 s frames: how many frames it closes, stays
// closed and opens for given scene times, the square it draws on the way, and when its image
// and mask are shown.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "game/shutter.h"
#include "tests/engine/core/core_engine.h"

namespace {

struct ShotCase {
  const char* name;
  float timeIn, timeWait, timeOut;
  // Frames for which each step still answers true, one call per frame.
  int closingFrames, waitingFrames, openingFrames;
};

void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }

constexpr float kCanvasW = 750, kCanvasH = 1334;
constexpr int kRunaway = 1000;  // a phase that never ends stops the count here

class ShutterShot : public ::testing::TestWithParam<ShotCase> {
 protected:
  void SetUp() override {
    const ShotCase& c = GetParam();
    nlohmann::json scene = {{"nodes", {{{"name", "Shutter"}, {"size", {100, 100}},
        {"components", {{{"type", "Image"}}, {{"type", "Mask"}},
                        {{"type", "Shutter"}, {"shutterTimeIn", c.timeIn},
                         {"shutterTimeWait", c.timeWait}, {"shutterTimeOut", c.timeOut}}}}}}}};
    core.scenes["shot"] = scene.dump();
    ASSERT_TRUE(core.open("shot"));
    node = core.find("Shutter");
    cs = node->getComponent<Shutter>();
    ASSERT_NE(cs, nullptr);
    cs->Init(kCanvasW, kCanvasH);
  }

  bool shown() const {
    const bool image = node->getComponent<eng::Image>()->enabled();
    EXPECT_EQ(image, node->getComponent<eng::Mask>()->enabled()) << "image and mask go together";
    return image;
  }

  // Frames for which `step` answers true, calling it once in each new frame; every frame the
  // square is drawn at the current size and the Shutter stays shown.
  int framesWhile(const std::function<bool()>& step) {
    int frames = 0;
    for (; frames < kRunaway; ++frames) {
      core.frames(1);
      if (!step()) break;
      EXPECT_FLOAT_EQ(node->rectSize().x, cs->size);
      EXPECT_FLOAT_EQ(node->rectSize().y, cs->size);
      EXPECT_TRUE(shown());
    }
    return frames;
  }

  eng::test::CoreEngine core;
  eng::Node* node = nullptr;
  Shutter* cs = nullptr;
};

TEST_P(ShutterShot, ClosesWaitsAndOpensInTheSceneTimes) {
  const ShotCase& c = GetParam();
  const float diagonal = std::hypot(kCanvasW, kCanvasH);
  EXPECT_FLOAT_EQ(cs->openSize, diagonal);
  EXPECT_FALSE(shown()) << "hidden until a shot";

  cs->shutterStart();
  EXPECT_TRUE(shown());
  float last = cs->size;
  EXPECT_EQ(framesWhile([&] {
              const bool closing = cs->stepClosing();
              EXPECT_LT(cs->size, last) << "every frame closes further";
              last = cs->size;
              return closing;
            }),
            c.closingFrames);
  EXPECT_EQ(cs->size, 0) << "closed means nothing of the square is left";
  EXPECT_EQ(node->rectSize().x, 0);

  EXPECT_EQ(framesWhile([&] { return cs->stepClosed(); }), c.waitingFrames);
  EXPECT_EQ(cs->size, 0) << "waiting keeps it closed";

  EXPECT_EQ(framesWhile([&] { return cs->stepOpening(); }), c.openingFrames);
  EXPECT_FLOAT_EQ(cs->size, diagonal);
  EXPECT_FLOAT_EQ(node->rectSize().x, diagonal) << "it ends fully open, not beyond";
  EXPECT_TRUE(shown()) << "still shown until the shot ends";

  cs->shutterEnd();
  EXPECT_FALSE(shown());

  // A second shot starts over from fully open with a fresh wait.
  cs->shutterStart();
  EXPECT_TRUE(shown());
  EXPECT_FLOAT_EQ(cs->size, diagonal);
  EXPECT_EQ(cs->closedTime, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Times, ShutterShot,
    ::testing::Values(
        // 0.12 s is 7.2 frames: the eighth call finds it closed; 0.125 s of waiting is 7.5.
        ShotCase{"Typical", 0.12f, 0.125f, 0.22f, 7, 7, 13},
        ShotCase{"Slow", 0.51f, 0.51f, 1.01f, 30, 30, 60},
        // No wait: the photo screen comes in the very frame the Shutter has closed.
        ShotCase{"NoWait", 0.12f, 0, 0.22f, 7, 0, 13},
        // Zero or negative times act at once rather than dividing by zero or running away.
        ShotCase{"ZeroTimes", 0, 0, 0, 0, 0, 0},
        ShotCase{"NegativeTimes", -1, -1, -1, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
