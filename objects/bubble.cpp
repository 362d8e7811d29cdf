// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/bubble.h"

#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "objects/round_planet.h"

namespace {

constexpr int kSoundPop = 0;

eng::Vec3 uniform(float s) { return {s, s, s}; }

}  // namespace

void Bubble::describe(eng::Schema<Bubble>& s) {
  describeBase(s);
  s.field("data1s", &Bubble::data1s).field("data2s", &Bubble::data2s);
}
PLOMET_COMPONENT(Bubble);

void Bubble::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::Init(s, parent, pos);
  no = pickLook(static_cast<int>(data1s.size()));
  myImg = node()->getComponent<eng::Image>();
  if (myImg && !data1s.empty()) applyRoundLook(node(), data1s[no], 0);
  tmode = kIdle;
}

void Bubble::startPop() {
  tmode = kPop;
  myRect->setLocalScale({1, 1, 1});
}

void Bubble::touch(eng::Collider*) { startPop(); }

void Bubble::objHit(eng::Collider*, eng::Vec2, float) {
  if (tmode == kIdle) startPop();
}

void Bubble::frameStep() {
  if (!isRun) return;
  const float dt = eng::gameTime().deltaTime;
  switch (tmode) {
    case kPop:
      if (scrInfo) scrInfo->PlayOneShot(soundNo, kSoundPop);
      if (myImg && no < static_cast<int>(data2s.size())) {
        myImg->sprite = data2s[no];
        myImg->setNativeSize();
      }
      myRect->setLocalScale(uniform(0));
      tm = 0;
      tmode = kSwell;
      break;
    case kSwell:
      tm += dt / kPhaseSeconds;
      myRect->setLocalScale(uniform(kPeakScale * eng::clamp01(tm)));
      if (tm >= 1) {
        tm = 0;
        tmode = kShrink;
      }
      break;
    case kShrink:
      tm += dt / kPhaseSeconds;
      myRect->setLocalScale(uniform(kPeakScale * (1 - eng::clamp01(tm))));
      if (tm >= 1) {
        tmode = kGone;
        forceDestroy();
      }
      break;
    default:
      break;
  }
}
