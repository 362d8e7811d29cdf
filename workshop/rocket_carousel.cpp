// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/rocket_carousel.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "sound/sound_player.h"
#include "workshop/choice_scene.h"
#include "workshop/front_place_blink.h"

namespace {
// Places of the carousel, as indexes into basePos and scale.
constexpr int kFront = 0, kLeft = 1, kRight = 2;
// The arc behind the front is squeezed to this part of its radius.
constexpr float kBehindSqueeze = 0.666f;
}  // namespace

void RocketCarousel::describe(eng::Schema<RocketCarousel>& s) {
  s.field("rocketsFLR", &RocketCarousel::rocketsFLR)
      .field("csSBlink", &RocketCarousel::csSBlink)
      .field("scale", &RocketCarousel::scale)
      .field("actionSec", &RocketCarousel::actionSec)
      .field("speedUpPer", &RocketCarousel::speedUpPer)
      .field("seStep", &RocketCarousel::seStep)
      .message("MDown", &RocketCarousel::MDown)
      .message("MDrag", &RocketCarousel::MDrag)
      .message("MOver", &RocketCarousel::MOver);
}
PLOMET_COMPONENT(RocketCarousel);

void RocketCarousel::Init(ChoiceScene* _ctrl) {
  ctrl = _ctrl;
  for (int i = 0; i < _Num; ++i) {
    eng::Node* r = i < static_cast<int>(rocketsFLR.size()) ? rocketsFLR[i] : nullptr;
    basePos[i] = r ? r->anchoredPosition() : eng::Vec2{};
  }
  // The stage turns round the point straight above the front place, level with the sides.
  eng::Vec2 c{basePos[kFront].x, basePos[kLeft].y};
  float dF = (basePos[kFront] - c).length();
  float dL = (basePos[kLeft] - c).length();
  float dR = (basePos[kRight] - c).length();
  curve = {CarouselPath(c, dF, dL, 270, 180, 1, 1), CarouselPath(c, dL, dR, 180, 0, 1, kBehindSqueeze),
           CarouselPath(c, dR, dF, 360, 270, 1, 1)};
  curveR = {CarouselPath(c, dF, dR, 270, 360, 1, 1), CarouselPath(c, dL, dF, 180, 270, 1, 1),
            CarouselPath(c, dR, dL, 0, 180, 1, kBehindSqueeze)};
  select = 0;
  lst.clear();
  isFirstSet = false;
}

void RocketCarousel::roll(bool isLeft) {
  lst.push_back(isLeft);
  if (csSBlink) csSBlink->blink();
}

int RocketCarousel::getRocketNo(int pos) {
  if (pos < 0) pos += _Num;
  if (pos >= _Num) pos -= _Num;
  return pos;
}

eng::Node* RocketCarousel::getRocket(int pos) const {
  int i = getRocketNo(pos);
  return i >= 0 && i < static_cast<int>(rocketsFLR.size()) ? rocketsFLR[i] : nullptr;
}

int RocketCarousel::getSelect() const { return select == 2 ? 99 : select; }

bool RocketCarousel::isSelectCustom() const { return select == 2; }

eng::Vec3 RocketCarousel::placeScale(int place) const {
  return place < static_cast<int>(scale.size()) ? scale[place] : eng::Vec3{1, 1, 1};
}

void RocketCarousel::placeRocket(eng::Node* rocket, CarouselPath& path, int fromPlace, int toPlace) {
  if (!rocket) return;
  rocket->setAnchoredPosition(path.Evaluate(tm));
  float k = std::clamp(tm, 0.0f, 1.0f);
  eng::Vec3 a = placeScale(fromPlace), b = placeScale(toPlace);
  rocket->setLocalScale(a + (b - a) * k);
}

bool RocketCarousel::goRoll(bool isLeft, float speed) {
  if (!isFirstSet) {
    isFirstSet = true;
    rec1F = getRocket(select);
    rec2L = getRocket(select + 1);
    rec3R = getRocket(select - 1);
    tmAdd = 1;
    tm = 0;
    // The rocket crossing behind goes to the back, the one coming round in front to the front.
    eng::Node* behind = isLeft ? rec2L : rec3R;
    eng::Node* ahead = isLeft ? rec3R : rec2L;
    if (behind) behind->setAsFirstSibling();
    if (ahead) ahead->setAsLastSibling();
    if (ctrl && ctrl->snd && seStep) ctrl->snd->PlaySoundSE(seStep);
  }
  tm += tmAdd * eng::gameTime().deltaTime / actionSec * speed;
  if (isLeft) {
    placeRocket(rec1F, curve[0], kFront, kLeft);
    placeRocket(rec2L, curve[1], kLeft, kRight);
    placeRocket(rec3R, curve[2], kRight, kFront);
  } else {
    placeRocket(rec1F, curveR[0], kFront, kRight);
    placeRocket(rec2L, curveR[1], kLeft, kFront);
    placeRocket(rec3R, curveR[2], kRight, kLeft);
  }
  return tm >= 1;
}

void RocketCarousel::runQueue() {
  if (lst.empty()) return;
  bool isLeft = lst.front();
  float speed = lst.size() >= 2 ? speedUpPer : 1;
  if (!goRoll(isLeft, speed)) return;
  select = getRocketNo(isLeft ? select - 1 : select + 1);
  lst.pop_front();
  isFirstSet = false;
}

void RocketCarousel::update() { runQueue(); }

void RocketCarousel::MDown(eng::Vec2 v) {
  if (ctrl) ctrl->PushBtnSound();
  touchBk = v;
  isTouch = true;
}

void RocketCarousel::MDrag(eng::Vec2 v) {
  if (!isTouch) return;
  float dx = v.x - touchBk.x;
  if ((v - touchBk).length() > 0 && dx != 0) {
    // The front rocket follows the finger.
    roll(dx < 0);
    isTouch = false;
  }
}

void RocketCarousel::MOver(eng::Vec2) {
  if (isTouch && ctrl) ctrl->PushStart();
  isTouch = false;
}
