// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/rocket_carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "sound/sound_player.h"
#include "workshop/choice_scene.h"
#include "workshop/front_place_blink.h"

namespace {
// Places of the carousel, as indexes into placePositions and placeScales.
constexpr int kFront = 0, kLeft = 1, kRight = 2;
// The arc behind the front is squeezed to this part of its radius.
constexpr float kBehindSqueeze = 0.666f;
}  // namespace

void RocketCarousel::describe(eng::Schema<RocketCarousel>& s) {
  s.field("rockets", &RocketCarousel::rockets)
      .field("frontBlink", &RocketCarousel::frontBlink)
      .field("placeScales", &RocketCarousel::placeScales)
      .field("stepTime", &RocketCarousel::stepTime)
      .field("queuedSpeedUp", &RocketCarousel::queuedSpeedUp)
      .field("stepSound", &RocketCarousel::stepSound)
      .message("MDown", &RocketCarousel::MDown)
      .message("MDrag", &RocketCarousel::MDrag)
      .message("MOver", &RocketCarousel::MOver);
}
PLOMET_COMPONENT(RocketCarousel);

// Must run before the first step, because the paths and the start places are made here. A missing
// rocket leaves its place at the origin.
void RocketCarousel::Init(ChoiceScene* choice) {
  scene = choice;
  for (int i = 0; i < kRocketCount; ++i) {
    eng::Node* r = i < static_cast<int>(rockets.size()) ? rockets[i] : nullptr;
    placePositions[i] = r ? r->anchoredPosition() : eng::Vec2{};
  }
  // The stage turns round the point straight above the front place, level with the sides.
  eng::Vec2 c{placePositions[kFront].x, placePositions[kLeft].y};
  // Front and sides may lie at different distances, so a path takes both radii: front (0, -200)
  // and left (-300, 0) give centre (0, 0), dF 200 and dL 300.
  float dF = (placePositions[kFront] - c).length();
  float dL = (placePositions[kLeft] - c).length();
  float dR = (placePositions[kRight] - c).length();
  // Angles put the front at 270, left at 180 and right at 0 or 360, whichever makes the turn run
  // the right way. Only the path between the two sides passes behind and is squeezed.
  leftStepPaths = {CarouselPath(c, dF, dL, 270, 180, 1, 1), CarouselPath(c, dL, dR, 180, 0, 1, kBehindSqueeze),
                   CarouselPath(c, dR, dF, 360, 270, 1, 1)};
  rightStepPaths = {CarouselPath(c, dF, dR, 270, 360, 1, 1), CarouselPath(c, dL, dF, 180, 270, 1, 1),
                    CarouselPath(c, dR, dL, 0, 180, 1, kBehindSqueeze)};
  front = 0;
  queuedSteps.clear();
  stepRunning = false;
}

// Nothing moves yet; update() works through the queue. Each queued step restarts the blink.
void RocketCarousel::roll(bool isLeft) {
  queuedSteps.push_back(isLeft);
  if (frontBlink) frontBlink->blink();
}

// Corrects by one turn only: -1 becomes 2 and 3 becomes 0.
int RocketCarousel::wrapPlace(int pos) {
  if (pos < 0) pos += kRocketCount;
  if (pos >= kRocketCount) pos -= kRocketCount;
  return pos;
}

eng::Node* RocketCarousel::rocketAt(int pos) const {
  int i = wrapPlace(pos);
  return i >= 0 && i < static_cast<int>(rockets.size()) ? rockets[i] : nullptr;
}

// Index 2 is the custom rocket, so it must stay third in `rockets`.
int RocketCarousel::chosenType() const { return front == 2 ? 99 : front; }

bool RocketCarousel::isCustomChosen() const { return front == 2; }

eng::Vec3 RocketCarousel::placeScale(int place) const {
  return place < static_cast<int>(placeScales.size()) ? placeScales[place] : eng::Vec3{1, 1, 1};
}

void RocketCarousel::placeRocket(eng::Node* rocket, CarouselPath& path, int fromPlace, int toPlace) {
  if (!rocket) return;
  // The path gets the raw progress, which can pass 1 on the last frame, while the scale is held
  // within 0..1.
  rocket->setAnchoredPosition(path.Evaluate(stepProgress));
  float k = std::clamp(stepProgress, 0.0f, 1.0f);
  eng::Vec3 a = placeScale(fromPlace), b = placeScale(toPlace);
  rocket->setLocalScale(a + (b - a) * k);
}

bool RocketCarousel::advanceStep(bool isLeft, float speed) {
  if (!stepRunning) {
    stepRunning = true;
    // The three rockets are fixed for the whole step, since `front` changes only when it ends.
    // With front 0, index 1 is on the left and index 2 on the right.
    stepFront = rocketAt(front);
    stepLeft = rocketAt(front + 1);
    stepRight = rocketAt(front - 1);
    stepProgress = 0;
    // The rocket crossing behind goes to the back, the one coming round in front to the front.
    eng::Node* behind = isLeft ? stepLeft : stepRight;
    eng::Node* ahead = isLeft ? stepRight : stepLeft;
    if (behind) behind->setAsFirstSibling();
    if (ahead) ahead->setAsLastSibling();
    if (scene && scene->snd && stepSound) scene->snd->PlaySoundSE(stepSound);
  }
  // At 0.02 s a frame and a stepTime of 0.4 this adds 0.05, so a step takes about 20 frames, or
  // half that at double speed.
  stepProgress += eng::gameTime().deltaTime / stepTime * speed;
  if (isLeft) {
    placeRocket(stepFront, leftStepPaths[0], kFront, kLeft);
    placeRocket(stepLeft, leftStepPaths[1], kLeft, kRight);
    placeRocket(stepRight, leftStepPaths[2], kRight, kFront);
  } else {
    placeRocket(stepFront, rightStepPaths[0], kFront, kRight);
    placeRocket(stepLeft, rightStepPaths[1], kLeft, kFront);
    placeRocket(stepRight, rightStepPaths[2], kRight, kLeft);
  }
  return stepProgress >= 1;
}

void RocketCarousel::runQueue() {
  if (queuedSteps.empty()) return;
  bool isLeft = queuedSteps.front();
  // The running step stays in the queue, so a size of 2 means one running and one waiting. The
  // speed is read each frame, so a new swipe also hurries the step under way.
  float speed = queuedSteps.size() >= 2 ? queuedSpeedUp : 1;
  if (!advanceStep(isLeft, speed)) return;
  // A left step brings the right-hand rocket forward: front 0 becomes 2, matching the path from
  // right to front.
  front = wrapPlace(isLeft ? front - 1 : front + 1);
  // Removed only once finished; clearing stepRunning makes the next step pick its rockets anew.
  queuedSteps.pop_front();
  stepRunning = false;
}

void RocketCarousel::update() { runQueue(); }

void RocketCarousel::MDown(eng::Vec2 v) {
  if (scene) scene->PushBtnSound();
  pressPos = v;
  pressed = true;
}

float RocketCarousel::sidewaysTravel(eng::Vec2 v) const {
  const eng::Runtime& rt = eng::runtime();
  // Stays 1, pixels taken as units, when no screen height is known. On a screen twice the design
  // height, 80 pixels make 40 units.
  float unitsPerPixel = 1;
  // The canvas is always as high as the screen.
  if (rt.renderer && rt.renderer->height() > 0) unitsPerPixel = eng::Canvas::kDesignHeight / rt.renderer->height();
  return (v.x - pressPos.x) * unitsPerPixel;
}

void RocketCarousel::MDrag(eng::Vec2 v) {
  if (!pressed) return;
  float dx = sidewaysTravel(v);
  if (std::fabs(dx) >= kSwipeDistance) {
    // The front rocket follows the finger.
    roll(dx < 0);
    // Ends the press, so one swipe gives one step and the later release is not taken as a tap.
    pressed = false;
  }
}

void RocketCarousel::MOver(eng::Vec2 v) {
  if (!pressed) return;
  pressed = false;
  // A quick flick can lift in the frame it moved, before any drag was heard.
  float dx = sidewaysTravel(v);
  if (std::fabs(dx) >= kSwipeDistance) {
    roll(dx < 0);
  } else if (scene) {
    // Too little sideways travel for a swipe, so the press counts as choosing the front rocket.
    scene->PushStart();
  }
}
