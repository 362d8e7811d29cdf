// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/particles/particle_simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace eng {
namespace {

// Long-lived particles in an endless loop: counts show emission alone.
ParticleSettings countingSettings(float rate) {
  ParticleSettings s;
  s.rate = rate;
  s.lifetime = {100, 100};
  // The loop is longer than any run that keeps this value, so a burst at time 0 fires once there.
  // Tests about looping set a shorter duration.
  s.duration = 100;
  return s;
}

// Returns a simulation that is playing but has not been stepped yet. The fixed default seed makes
// each run repeatable.
ParticleSimulation playing(const ParticleSettings& settings, unsigned seed = 1) {
  ParticleSimulation sim(settings, std::mt19937(seed));
  sim.play();
  return sim;
}

// Takes equal steps with the emitter at one place. Particles are created and aged in update, so
// the total time simulated is frames * dt.
void run(ParticleSimulation& sim, int frames, float dt, Vec2 at = {}) {
  for (int i = 0; i < frames; ++i) sim.update(dt, at);
}

struct RateCase {
  std::string name;
  float rate;
  int frames;
  float dt;
  int expected;
};

class ParticleRateTest : public testing::TestWithParam<RateCase> {};

TEST_P(ParticleRateTest, EmitsRateTimesTime) {
  const RateCase& c = GetParam();
  ParticleSimulation sim = playing(countingSettings(c.rate));
  run(sim, c.frames, c.dt);
  // One particle of slack allows for rounding: the summed steps may end just before or just after
  // the moment when the last particle is due.
  EXPECT_NEAR(static_cast<int>(sim.particles().size()), c.expected, 1);
}

// The expected count is rate * frames * dt. FewerThanOnePerFrame gives 7.5 * 61 / 30 = 15.25, so
// 15, and works only if the fraction of a particle due is carried from frame to frame. OneLongStep
// must create all 200 within a single update.
INSTANTIATE_TEST_SUITE_P(
    Rates, ParticleRateTest,
    testing::Values(RateCase{"ThirtyPerSecondForTwoSeconds", 30, 120, 1.0f / 60, 60},
                    RateCase{"FewerThanOnePerFrame", 7.5f, 61, 1.0f / 30, 15},
                    RateCase{"OneLongStep", 100, 1, 2, 200},
                    RateCase{"ZeroRate", 0, 60, 1.0f / 60, 0}),
    [](const testing::TestParamInfo<RateCase>& info) { return info.param.name; });

TEST(ParticleSimulationTest, RateChangeKeepsEmissionContinuous) {
  ParticleSimulation sim = playing(countingSettings(10));
  run(sim, 60, 1.0f / 60);
  // At 50 a second, one frame is due 50 / 60, or about 0.83 of a particle, so one more at most.
  // Computing the total as new rate * whole time would jump from 10 to about 50 at once.
  sim.setRate(50);
  std::size_t before = sim.particles().size();
  sim.update(1.0f / 60, {});
  EXPECT_LE(sim.particles().size(), before + 1) << "a rate change must not burst";
  run(sim, 59, 1.0f / 60);
  // One second at 10 plus one second at 50 makes 60.
  EXPECT_NEAR(static_cast<int>(sim.particles().size()), 60, 1);
  sim.setRate(0);
  before = sim.particles().size();
  run(sim, 60, 1.0f / 60);
  EXPECT_EQ(sim.particles().size(), before);
}

TEST(ParticleSimulationTest, BurstsFireOncePerLoop) {
  ParticleSettings s = countingSettings(0);
  s.duration = 1;
  // The time 0.55 lies between two steps of 0.1, so rounding in the summed time cannot move the
  // burst into another step.
  s.bursts = {{0, 5}, {0.55f, 3}};
  ParticleSimulation stepped = playing(s);
  run(stepped, 25, 0.1f);  // two full loops and the start of a third
  // The run ends at 2.5 s: both bursts fire in the first two loops, but the third loop's burst of
  // 3 is due at 2.55 s.
  EXPECT_EQ(stepped.particles().size(), 8u + 8u + 5u);

  ParticleSimulation longStep = playing(s);
  longStep.update(2, {});
  // A single step over two loops must fire the bursts of both, 2 * 8. The burst at exactly 2 s
  // opens the third loop and is left for the next step.
  EXPECT_EQ(longStep.particles().size(), 16u);

  s.looping = false;
  ParticleSimulation once = playing(s);
  run(once, 30, 0.1f);
  // Without looping, 3 s of running gives one loop's bursts, and emission ends by itself with no
  // call to stop.
  EXPECT_EQ(once.particles().size(), 8u);
  EXPECT_FALSE(once.isEmitting());
}

TEST(ParticleSimulationTest, ParticlesAgeAndDieAtTheirLifetime) {
  ParticleSettings s = countingSettings(0);
  s.bursts = {{0, 1}};
  s.lifetime = {1, 1};
  s.startSize = {2, 2};
  std::string error;
  // Tangents of -1 match the slope between the keys and make the curve a straight line from 1 to
  // 0. Without them it would ease in and out.
  s.sizeOverLife = *Curve::fromKeys({{0, 1, -1, -1}, {1, 0, -1, -1}}, error);
  s.colorOverLife = *Gradient::fromKeys({{0, Color::white()}, {1, Color::black()}}, error);
  ParticleSimulation sim = playing(s);

  run(sim, 2, 0.25f);
  ASSERT_EQ(sim.particles().size(), 1u);
  // p refers into the simulation's own list, so it is read only before the next step, which may
  // move or remove particles.
  const Particle& p = sim.particles()[0];
  EXPECT_FLOAT_EQ(p.age, 0.5f);
  // Half of the life is over, so the start size of 2 is multiplied by 0.5, and white to black has
  // reached middle grey.
  EXPECT_FLOAT_EQ(p.size, 1);
  EXPECT_EQ(p.color, (Color{0.5f, 0.5f, 0.5f, 1}));
  run(sim, 1, 0.25f);
  EXPECT_EQ(sim.particles().size(), 1u);
  // Steps of 0.25 add up exactly in binary, so the age is exactly 1 after the fourth step. A
  // particle must be gone when its age reaches its lifetime, not one step later.
  run(sim, 1, 0.25f);
  EXPECT_TRUE(sim.particles().empty());
}

TEST(ParticleSimulationTest, StopLetsLiveParticlesFinish) {
  ParticleSettings s = countingSettings(20);
  s.lifetime = {1, 1};
  ParticleSimulation sim = playing(s);
  // Half a second at 20 a second gives about ten particles, all younger than their 1 s life when
  // emission stops.
  run(sim, 30, 1.0f / 60);
  sim.stop();
  std::size_t previous = sim.particles().size();
  ASSERT_GT(previous, 0u);
  int frames = 0;
  // The limit of 120 frames, twice a lifetime, ends the loop even if particles fail to die; the
  // check after it then reports that.
  while (!sim.particles().empty() && frames < 120) {
    sim.update(1.0f / 60, {});
    EXPECT_LE(sim.particles().size(), previous) << "no new particles after stop";
    previous = sim.particles().size();
    ++frames;
  }
  EXPECT_TRUE(sim.particles().empty());
  EXPECT_GE(frames, 30);  // the youngest had most of its second left
  EXPECT_FALSE(sim.isAlive());
}

TEST(ParticleSimulationTest, ClearAndRestart) {
  ParticleSettings s = countingSettings(0);
  s.bursts = {{0, 4}};
  ParticleSimulation sim = playing(s);
  sim.update(0.1f, {});
  // clear removes the particles but leaves the emission clock running. The next step covers 0.1 s
  // to 0.2 s, past the burst at time 0, so nothing new appears. restart takes the clock back to 0
  // and the burst fires again.
  sim.clear();
  EXPECT_TRUE(sim.particles().empty());
  EXPECT_TRUE(sim.isEmitting());
  sim.update(0.1f, {});
  EXPECT_TRUE(sim.particles().empty()) << "the burst belongs to the loop's start";
  sim.restart();
  sim.update(0.1f, {});
  EXPECT_EQ(sim.particles().size(), 4u);
}

TEST(ParticleSimulationTest, SameSeedSameParticlesWithinTheCone) {
  ParticleSettings s = countingSettings(50);
  s.direction = 90;
  s.spread = 20;
  s.startSpeed = {1, 3};
  // a and b share a seed and must match particle by particle; other differs in its seed alone, so
  // its velocities must differ somewhere.
  ParticleSimulation a = playing(s, 7), b = playing(s, 7), other = playing(s, 8);
  for (ParticleSimulation* sim : {&a, &b, &other}) run(*sim, 30, 1.0f / 60);
  ASSERT_EQ(a.particles().size(), b.particles().size());
  bool sameAsOther = true;
  for (std::size_t i = 0; i < a.particles().size(); ++i) {
    Vec2 v = a.particles()[i].velocity;
    EXPECT_EQ(v, b.particles()[i].velocity);
    sameAsOther = sameAsOther && v == other.particles()[i].velocity;
    float degrees = std::atan2(v.y, v.x) * kRadToDeg;
    // The spread is the full width of the cone, half on each side of the direction: 90 - 10 = 80
    // to 90 + 10 = 100 degrees. The small margins absorb rounding in the trigonometry.
    EXPECT_GE(degrees, 80 - 1e-3f);
    EXPECT_LE(degrees, 100 + 1e-3f);
    EXPECT_GE(v.length(), 1 - 1e-4f);
    EXPECT_LE(v.length(), 3 + 1e-4f);
  }
  EXPECT_FALSE(sameAsOther);
}

TEST(ParticleSimulationTest, ParticlesOfOneStepStartAlongTheEmittersWay) {
  ParticleSettings s = countingSettings(10);
  s.startSpeed = {0, 0};
  ParticleSimulation sim = playing(s);
  // A step of zero length puts the emitter at the origin without emitting, so the next step has a
  // known way of 10 units to spread its particles along.
  sim.update(0, {0, 0});
  sim.update(1, {10, 0});
  ASSERT_EQ(sim.particles().size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) {
    // At 10 a second the first particle is due after 0.1 s, when the emitter has reached x = 1,
    // and by the end of the step it is 0.9 s old. The tenth starts at x = 10 with age 0.
    EXPECT_NEAR(sim.particles()[i].position.x, static_cast<float>(i + 1), 1e-4f);
    EXPECT_NEAR(sim.particles()[i].age, 1 - 0.1f * static_cast<float>(i + 1), 1e-5f);
  }
}

TEST(ParticleSimulationTest, GravityBendsTheFlight) {
  ParticleSettings s = countingSettings(0);
  s.bursts = {{0, 1}};
  s.startSpeed = {1, 1};
  s.direction = 0;
  s.gravity = {0, -2};
  ParticleSimulation sim = playing(s);
  run(sim, 4, 0.25f);
  ASSERT_EQ(sim.particles().size(), 1u);
  // One second of flight: x = t, y = -g t^2 / 2.
  EXPECT_NEAR(sim.particles()[0].position.x, 1, 1e-5f);
  // The result must be exact despite the coarse steps. Updating the speed first and then moving by
  // it would give -1.25 after four steps, and moving first would give -0.75.
  EXPECT_NEAR(sim.particles()[0].position.y, -1, 1e-5f);
}

struct CapCase {
  std::string name;
  float rate;
  int burstCount;
};

class ParticleCapTest : public testing::TestWithParam<CapCase> {};

// However many particles a template asks for at once, the emitter fills up to maxParticles:
// a rate too large for a whole number once emitted nothing at all.
TEST_P(ParticleCapTest, MaxParticlesCapsTheLiveCount) {
  const CapCase& c = GetParam();
  ParticleSettings s = countingSettings(c.rate);
  // Cases without a burst leave the list empty, so each case tests a single source of particles.
  if (c.burstCount > 0) s.bursts = {{0, c.burstCount}};
  s.maxParticles = 5;
  ParticleSimulation sim = playing(s);
  run(sim, 10, 1.0f / 60);
  // Equality demands that the emitter fills up to the limit as well as staying within it. The
  // particles live for 100 s, so none dies and frees a place during the run.
  EXPECT_EQ(sim.particles().size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(
    Caps, ParticleCapTest,
    testing::Values(CapCase{"HighRate", 1000, 0}, CapCase{"RateBeyondWholeNumbers", 1e30f, 0},
                    CapCase{"HugeBurst", 0, 2000000000}),
    [](const testing::TestParamInfo<CapCase>& info) { return info.param.name; });

// Settings built in code do not pass through the JSON checks, which refuse a duration of 0. The
// simulation must cope with a loop of no length by itself, emitting nothing even after play.
TEST(ParticleSimulationTest, BadSettingsEmitNothing) {
  ParticleSettings s = countingSettings(10);
  s.duration = 0;
  ParticleSimulation sim = playing(s);
  run(sim, 10, 0.1f);
  EXPECT_TRUE(sim.particles().empty());
  EXPECT_FALSE(sim.isEmitting());
}

TEST(ParticleSettingsJsonTest, ReadsEveryField) {
  std::string error;
  auto s = ParticleSettings::fromJson(nlohmann::json::parse(R"({
    "rate": 12, "bursts": [[0, 3], [0.5, 2]], "lifetime": [1, 2], "startSpeed": 4,
    "direction": 45, "spread": 30, "startSize": [0.5, 1],
    "sizeOverLife": {"keys": [[0, 1], [1, 0]]},
    "colorOverLife": {"keys": [[0, 1, 1, 1], [1, 1, 0, 0, 0]]},
    "gravity": [0, -9.8], "duration": 2, "looping": false, "maxParticles": 50
  })"),
                                      error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->rate, 12);
  ASSERT_EQ(s->bursts.size(), 2u);
  EXPECT_EQ(s->bursts[1].count, 2);
  EXPECT_EQ(s->lifetime.max, 2);
  // A single number for a range sets both of its ends, so the speed is the same for each particle.
  EXPECT_EQ(s->startSpeed.min, 4);
  EXPECT_EQ(s->startSpeed.max, 4);
  EXPECT_EQ(s->sizeOverLife(0.5f), 0.5f);
  // The fifth number of a gradient key is its alpha, here 0 at the end of life.
  EXPECT_EQ(s->colorOverLife.evaluate(1), (Color{1, 0, 0, 0}));
  EXPECT_EQ(s->gravity, (Vec2{0, -9.8f}));
  EXPECT_FALSE(s->looping);
  EXPECT_EQ(s->maxParticles, 50);
  // Each field is optional: an empty object is valid and leaves the defaults.
  EXPECT_TRUE(ParticleSettings::fromJson(nlohmann::json::object(), error)) << error;
}

// Particle_fields_test.cpp has a type of the same name with other fields. Both sit in unnamed
// namespaces, which keeps them apart when the tests are linked together.
struct SettingsErrorCase {
  std::string name;
  std::string json;
  std::string error;
};

class ParticleSettingsErrorTest : public testing::TestWithParam<SettingsErrorCase> {};

TEST_P(ParticleSettingsErrorTest, NamesThePlace) {
  std::string error;
  EXPECT_FALSE(ParticleSettings::fromJson(nlohmann::json::parse(GetParam().json), error));
  // Expected texts are prefixes, so a case can stop after the place. Paths here use dots and
  // brackets, as in sizeOverLife.keys[1], unlike the slashes in scene file errors.
  EXPECT_EQ(error.substr(0, GetParam().error.size()), GetParam().error) << error;
}

// BurstAfterLoop puts a burst at time 1 in a loop of length 1: the end is excluded, because that
// moment already belongs to the next loop. HugeMax is above 2147483647, the largest 32-bit signed
// integer, and must be refused rather than cut down.
INSTANTIATE_TEST_SUITE_P(
    Errors, ParticleSettingsErrorTest,
    testing::Values(
        SettingsErrorCase{"NotAnObject", "[]", "expected an object"},
        SettingsErrorCase{"UnknownField", R"({"rat": 1})", "rat: unknown"},
        SettingsErrorCase{"TextRate", R"({"rate": "many"})", "rate: expected a number"},
        SettingsErrorCase{"NegativeRate", R"({"rate": -1})", "rate: expected"},
        SettingsErrorCase{"ThreeNumberRange", R"({"lifetime": [1, 2, 3]})", "lifetime:"},
        SettingsErrorCase{"ZeroLifetime", R"({"lifetime": 0})", "lifetime:"},
        SettingsErrorCase{"BadBurst", R"({"bursts": [[0, 1], [0.5]]})", "bursts[1]:"},
        SettingsErrorCase{"FractionalBurst", R"({"bursts": [[0, 1.5]]})", "bursts[0]:"},
        SettingsErrorCase{"BurstAfterLoop", R"({"duration": 1, "bursts": [[1, 1]]})", "bursts[0]:"},
        SettingsErrorCase{"CurveKeyOutOfOrder", R"({"sizeOverLife": {"keys": [[0, 1], [0, 2]]}})",
                          "sizeOverLife.keys[1]:"},
        SettingsErrorCase{"GradientNotAnObject", R"({"colorOverLife": [1, 1, 1]})",
                          "colorOverLife: expected"},
        SettingsErrorCase{"GravityOneNumber", R"({"gravity": 1})", "gravity:"},
        SettingsErrorCase{"LoopingNumber", R"({"looping": 1})", "looping:"},
        SettingsErrorCase{"HugeMax", R"({"maxParticles": 99999999999})", "maxParticles:"},
        SettingsErrorCase{"ZeroDuration", R"({"duration": 0})", "duration:"}),
    [](const testing::TestParamInfo<SettingsErrorCase>& info) { return info.param.name; });

}  // namespace
}  // namespace eng
