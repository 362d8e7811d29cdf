// SPDX-License-Identifier: GPL-3.0-or-later
// The moving parts of the special planets, on their real templates: where each part sits and
// what covers what while the planet moves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_walk.h"
#include "objects/pool_planet.h"
#include "objects/watermelon_planet.h"
#include "objects/ringed_planet.h"
#include "tests/objects/round_scene.h"

namespace {

using round_test::RoundScene;

constexpr int kWatermelon = 10, kRinged = 12, kPool = 32;

float angleBetween(float a, float b) { return std::abs(std::remainder(a - b, 360.0f)); }

// What one drawing of a ringed planet shows: the order of its ring and body drawings, the mask
// over the front ring, and where each ring lands on the screen.
struct RingDrawing {
  int backAt = -1, bodyAt = -1, frontAt = -1;
  std::vector<eng::Vec2> frontMask;
  eng::Mat4 back, front;
};

RingDrawing drawRing(RoundScene& scene, const RingedPlanet& planet) {
  RingDrawing d;
  int order = 0;
  std::vector<std::vector<eng::Vec2>> masks;
  eng::GraphicVisitor v;
  v.pushMask = [&](const std::vector<eng::Vec2>& polygon) { masks.push_back(polygon); };
  v.popMask = [&] { masks.pop_back(); };
  v.graphic = [&](eng::Graphic* g, const eng::Mat4& m, bool) {
    if (g->node() == planet.ring) {
      d.backAt = order;
      d.back = m;
    } else if (g->node() == planet.body) {
      d.bodyAt = order;
    } else if (g->node() == planet.frontRing) {
      d.frontAt = order;
      d.front = m;
      d.frontMask = masks.empty() ? std::vector<eng::Vec2>{} : masks.back();
    }
    ++order;
  };
  eng::walkGraphics(scene.scenes(), eng::ScreenMapping{}, v);
  return d;
}

TEST(RingedPlanet, TheRingsNearHalfPassesInFrontOfTheBody) {
  struct Case {
    std::string name;
    bool tiltedAway;  // tilts below zero bring the ring's upper half nearer
  };
  for (const Case& c : std::vector<Case>{{"the template's tilts", false}, {"tilts below zero", true}}) {
    for (int look = 0; look < 3; ++look) {
      RoundScene scene;
      auto* planet = scene.make<RingedPlanet>(kRinged, look);
      ASSERT_TRUE(planet && planet->ring && planet->frontMask && planet->frontRing);
      if (c.tiltedAway) {
        planet->tiltMin = -planet->tiltMin;
        planet->tiltMax = -planet->tiltMax;
      }
      for (int step = 0; step < 12; ++step) {
        planet->touch(nullptr);  // the whole planet swells, spins and wobbles while the ring turns
        scene.frames(37);
        const std::string at = c.name + ", look " + std::to_string(look) + ", step " + std::to_string(step);
        const RingDrawing d = drawRing(scene, *planet);
        ASSERT_GE(d.backAt, 0) << at;
        EXPECT_LT(d.backAt, d.bodyAt) << at;
        EXPECT_GT(d.frontAt, d.bodyAt) << at << ": the front arc must cover the body";
        ASSERT_EQ(d.frontMask.size(), 4u) << at;
        // The copy lies exactly where the ring is, so the two read as one ring.
        for (int r = 0; r < 3; ++r)
          for (int k = 0; k < 4; ++k) EXPECT_NEAR(d.front.m[r][k], d.back.m[r][k], 1e-3f * 1334) << at;
        // Points of the ring's band: those nearer the viewer (z below zero) show in front of
        // the body, the far ones only behind it.
        const eng::Vec2 quad[4] = {d.frontMask[0], d.frontMask[1], d.frontMask[2], d.frontMask[3]};
        const float band = planet->ring->rectSize().x * 0.4f;
        for (int a = 0; a < 24; ++a) {
          const float t = a * 2 * 3.14159265f / 24;
          const eng::Vec3 p = d.back.transformPoint({band * std::cos(t), band * std::sin(t), 0});
          const float depth = p.z / band;
          if (std::abs(depth) < 0.1f) continue;  // the ring's ends, where the halves meet
          EXPECT_EQ(eng::quadContains(quad, p.xy()), depth < 0) << at << ", ring point " << a;
        }
      }
    }
  }
}

TEST(PoolPlanet, TheBasinTipsOverItsRimOnTheSurfaceAndSettlesBack) {
  RoundScene scene;
  auto* pool = scene.make<PoolPlanet>(kPool);
  ASSERT_TRUE(pool && pool->basin);
  eng::Node* basin = pool->basin;
  const float surface = pool->node()->getComponent<eng::CircleCollider>()->radius;
  const float rest = basin->localEulerAngles().z;
  // The pivot is the rim's bottom corner on the spilling side; its mirror across the basin's
  // middle is the other bottom corner.
  const float otherCorner = basin->rectSize().x * (1 - 2 * basin->pivot().x);
  auto distance = [&](eng::Vec3 local) { return basin->localMatrix().transformPoint(local).xy().length(); };

  pool->touch(nullptr);
  float deepest = 0;
  int frames = 0;
  for (; frames < 300 && (frames == 0 || pool->state != 0); ++frames) {
    scene.frames(1);
    const std::string at = "frame " + std::to_string(frames);
    EXPECT_NEAR(distance({0, 0, 0}), surface, 1.5f) << at << ": the corner it tips over leaves the surface";
    EXPECT_GE(distance({otherCorner, 0, 0}), surface - 1.5f) << at << ": the other end sinks into the planet";
    deepest = std::max(deepest, angleBetween(basin->localEulerAngles().z, rest));
  }
  EXPECT_EQ(pool->state, 0);
  EXPECT_NEAR(deepest, std::abs(pool->tippedAngle - pool->restAngle), 0.5f);
  EXPECT_NEAR(angleBetween(basin->localEulerAngles().z, rest), 0, 0.01f) << "the basin stays tipped";
}

TEST(WatermelonPlanet, TheOpenSlicesStayInTheViewAtThePulsesPeak) {
  RoundScene scene;
  auto* melon = scene.make<WatermelonPlanet>(kWatermelon);
  ASSERT_TRUE(melon && !melon->slices.empty());
  melon->touch(nullptr);  // the slices spread
  scene.frames(120);
  ASSERT_EQ(melon->reactions.state, 0);
  melon->touch(nullptr);  // the pulse
  scene.frames(1 + 15);   // its start, then its first and highest swell
  ASSERT_NEAR(melon->node()->localScale().x, 1.85f, 0.01f);

  const eng::Vec2 centre = melon->node()->worldMatrix().translation().xy();
  float reach = 0;
  for (eng::Node* slice : melon->slices) {
    const eng::Vec2 min = slice->rectMin(), size = slice->rectSize();
    for (const eng::Vec2 corner : {min, min + size, eng::Vec2{min.x, min.y + size.y}, eng::Vec2{min.x + size.x, min.y}}) {
      const eng::Vec2 p = slice->worldMatrix().transformPoint({corner.x, corner.y, 0}).xy() - centre;
      reach = std::max({reach, std::abs(p.x), std::abs(p.y)});
    }
  }
  // A melon in the middle of the view keeps every slice on the screen.
  EXPECT_LE(reach, scene.info.panelSizeW / 2);
}

}  // namespace
