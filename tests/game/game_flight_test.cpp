// SPDX-License-Identifier: GPL-3.0-or-later
// The flight in the real game scene: steering, coasting, pokes and buttons, the camera
// screen's zoom, the black hole's capture and the sun's burn.

#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "rocket/rocket_burn.h"
#include "rocket/rocket_flames.h"
#include "game/star_layer.h"
#include "objects/spawner.h"
#include "tests/game/game_scene_fixture.h"

namespace game::test {
namespace {

class GameFlight : public GameSceneTest {
 protected:
  eng::Node* rocket() { return flight()->rocket; }
  float heading() { return std::fmod(rocket()->localEulerAngles().z + 360.0f, 360.0f); }
  /// A lone planet on the object layer at a point given in halves of the body.
  eng::Node* planetAt(eng::Vec2 relative) {
    FlightController* g = flight();
    eng::Vec2 pos = relative.scaled(g->bodyHalfSize);
    return g->spawner->makeObjectRect(6, 2, pos, true);
  }
};

TEST_F(GameFlight, FingerAtTheRightEdgeTurnsFliesAndScrollsEverythingElse) {
  eng::Node* planet = planetAt({0.5f, 0.5f});
  ASSERT_NE(planet, nullptr);
  auto* stars = node("Canvas/panelBody/panelCam/space/stars_near")->getComponent<StarLayer>();
  eng::Vec2 starsBefore = stars->uvPosition;
  down(bodyPoint({1, 0}));
  frames(60);
  FlightController* g = flight();
  EXPECT_NEAR(heading(), 270, 1);                                   // nose to the right
  EXPECT_NEAR(rocket()->anchoredPosition().x, 0.05f * g->bodyHalfSize.x, 1e-3f);  // band edge
  EXPECT_NEAR(g->rocketFlames->flameScale.x, 1, 1e-3f);                 // full flames
  EXPECT_NE(stars->uvPosition, starsBefore);
  EXPECT_LT(g->panelCam->anchoredPosition().x, -0.5f * g->bodyHalfSize.x);  // the view lags

  // Steady flight: the objects scroll left by the top speed times height over width.
  float x0 = planet->anchoredPosition().x;
  frames(1);
  float perFrame = g->moveSpeed / 60 * g->bodyHalfSize.y / g->bodyHalfSize.x;
  EXPECT_NEAR(x0 - planet->anchoredPosition().x, perFrame, 0.05f);

  // Released, the rocket coasts and stops; the flames die down.
  up(bodyPoint({1, 0}));
  frames(1);
  float coasted = x0 - planet->anchoredPosition().x;
  EXPECT_GT(coasted, 0);
  frames(150);
  float stopped = planet->anchoredPosition().x;
  frames(10);
  EXPECT_FLOAT_EQ(planet->anchoredPosition().x, stopped);
  EXPECT_FLOAT_EQ(g->rocketFlames->flameScale.x, 0);
}

TEST_F(GameFlight, WithTheRocketInsideItsBandNothingScrolls) {
  eng::Node* planet = planetAt({0.5f, 0.5f});
  eng::Vec2 before = planet->anchoredPosition();
  down(bodyPoint({0, 0.02f}));  // a touch just above the centre: a slow drift up, inside the band
  frames(20);
  up(bodyPoint({0, 0.02f}));
  EXPECT_EQ(planet->anchoredPosition(), before);
  EXPECT_GT(rocket()->anchoredPosition().y, 0);
}

TEST_F(GameFlight, APokeOnAnObjectDoesNotSteerUntilTheFingerMoves) {
  planetAt({0.5f, -0.4f});
  eng::Vec2 p = bodyPoint({0.5f, -0.4f});
  down(p);
  frames(30);
  EXPECT_FALSE(flight()->steering);
  EXPECT_TRUE(flight()->pokingObject);
  EXPECT_NEAR(heading(), 0, 1e-3f);
  move(p + eng::Vec2{30, 0});
  EXPECT_TRUE(flight()->steering);
  up(p + eng::Vec2{30, 0});
}

TEST_F(GameFlight, AFingerOnAButtonNeverSteers) {
  eng::Vec2 p = screenPointOf("Canvas/panelBody/panelUI1/CameraButton");
  down(p);
  frames(30);
  EXPECT_FALSE(flight()->steering);
  EXPECT_NEAR(heading(), 0, 1e-3f);
  up(p);
  seconds(0.3f);  // the button answers once it has shrunk back
  EXPECT_TRUE(node("Canvas/panelBody/panelUI2")->activeSelf());
  EXPECT_EQ(flight()->mode, FlightController::kModeCamera);
}

TEST_F(GameFlight, ZoomButtonsStayBetweenOneAndThree) {
  controller()->PushCamera();
  controller()->PushPMon("1.2");
  seconds(5);
  EXPECT_FLOAT_EQ(flight()->panelCam->localScale().x, 3);
  controller()->PushPMoff();
  controller()->PushPMon("-1.2");
  seconds(5);
  EXPECT_FLOAT_EQ(flight()->panelCam->localScale().x, 1);
  controller()->PushPMoff();
}

TEST_F(GameFlight, ZoomButtonsDoNothingOnTheFlightScreen) {
  controller()->PushPMon("1.2");
  seconds(1);
  EXPECT_FLOAT_EQ(flight()->panelCam->localScale().x, 1);
}

// A mouse's wheel zooms the camera screen by itself, a step a notch, between one and three; on
// the flight screen it does nothing.
TEST_F(GameFlight, TheWheelZoomsTheCameraScreen) {
  rt().input.queueWheel(2);
  frames(1);
  EXPECT_FLOAT_EQ(flight()->zoom, 1);
  controller()->PushCamera();
  struct Step {
    float notches, zoom;
  };
  for (const Step& s : {Step{1, 1.25f}, Step{2, 1.75f}, Step{-1, 1.5f}, Step{10, 3}, Step{-20, 1}}) {
    rt().input.queueWheel(s.notches);
    frames(2);
    EXPECT_NEAR(flight()->zoom, s.zoom, 1e-4f) << s.notches;
    EXPECT_NEAR(flight()->panelCam->localScale().x, s.zoom, 1e-4f) << s.notches;
  }
}

// A child holding the tablet rests a thumb on the screen; the other finger still steers, and
// the rocket follows it wherever it moves, never the thumb.
TEST_F(GameFlight, AFingerRestingOnTheScreenLeavesTheSteeringToTheOneThatMoves) {
  const eng::Vec2 thumb = bodyPoint({-0.9f, -0.3f});
  down(thumb, 1);
  frames(5);
  struct Aim {
    eng::Vec2 at;
    float heading;
  };
  down(bodyPoint({1, 0}), 0);
  for (const Aim& aim : {Aim{{1, 0}, 270}, Aim{{0, 1}, 0}, Aim{{1, 0}, 270}}) {
    move(bodyPoint(aim.at), 0);
    frames(90);
    EXPECT_NEAR(heading(), aim.heading, 2) << aim.at.x << "," << aim.at.y;
  }
  up(bodyPoint({1, 0}), 0);
  up(thumb, 1);
}

TEST_F(GameFlight, APinchZoomsTheCameraScreen) {
  controller()->PushCamera();
  eng::Vec2 c = bodyPoint({0, 0});
  down(c - eng::Vec2{50, 0}, 0);
  down(c + eng::Vec2{50, 0}, 1);
  move(c - eng::Vec2{100, 0}, 0);
  move(c + eng::Vec2{100, 0}, 1);  // fingers twice as far apart: zoom 2
  frames(1);
  EXPECT_NEAR(flight()->zoom, 2, 1e-3f);
  move(c - eng::Vec2{400, 0}, 0);
  move(c + eng::Vec2{400, 0}, 1);
  frames(1);
  EXPECT_FLOAT_EQ(flight()->panelCam->localScale().x, 3);
  up(c, 0);
  up(c, 1);
}

TEST_F(GameFlight, TheBlackHoleSwallowsTheRocketDarkensAndStartsAFreshScene) {
  flight()->blackHoleIn({300, 200});
  frames(1);
  EXPECT_EQ(flight()->mode, FlightController::kModeCaptured);
  eng::Node* cover = node("Canvas/panelBody/panelBlackHole");
  ASSERT_TRUE(cover->activeSelf());
  rt().input.queueKey(eng::InputKey::back);  // ignored from now on
  frames(1);
  EXPECT_FALSE(node("Canvas/panelBody/PanelBackConfirm")->activeSelf());

  seconds(2.5f);
  EXPECT_LT(rocket()->localScale().x, 0.55f);  // shrinking
  seconds(2.6f);
  EXPECT_NEAR(rocket()->localScale().x, 0, 1e-3f);
  EXPECT_NEAR(rocket()->anchoredPosition().x, 300, 1);
  seconds(1.5f);
  float alpha = cover->getComponent<eng::Image>()->color.a;
  EXPECT_GT(alpha, 0.3f);
  EXPECT_LT(alpha, 0.7f);
  seconds(2);
  ASSERT_NE(controller(), nullptr);
  EXPECT_EQ(rt().scenes.activeName(), SceneNames::kGame);
  EXPECT_FALSE(controller()->backKeyOff);
  EXPECT_EQ(flight()->mode, FlightController::kModeFlight);
}

TEST_F(GameFlight, TheSunCharsTheRocketForSevenSecondsThenItRecovers) {
  auto* burn = rocket()->getComponent<RocketBurn>();
  ASSERT_NE(burn, nullptr);
  ASSERT_FALSE(burn->tintedImages.empty());
  flight()->hitSun();
  frames(1);
  EXPECT_TRUE(burn->burning);
  EXPECT_NEAR(burn->tintedImages[0]->color.r, 0.1f, 1e-3f);
  seconds(6.5f);
  EXPECT_NEAR(burn->tintedImages[0]->color.r, 0.1f, 1e-3f);  // still charred
  seconds(2);
  EXPECT_GT(burn->tintedImages[0]->color.r, 0.2f);            // recovering
  EXPECT_LT(burn->tintedImages[0]->color.r, 0.9f);
  seconds(2);
  EXPECT_FALSE(burn->burning);
  EXPECT_FLOAT_EQ(burn->tintedImages[0]->color.r, 1);
}

}  // namespace
}  // namespace game::test
