// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/bubble.h"

#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "objects/round_planet.h"

namespace {

// Runs the pop as a small state machine: touch and rocket input only set the state, while the
// frame step plays the sound, changes the sprite and scales the bubble. The chosen look indexes
// both sprite lists, so they must keep the same order.
constexpr int kSoundPop = 0;

eng::Vec3 uniform(float s) { return {s, s, s}; }

}  // namespace

void Bubble::describe(eng::Schema<Bubble>& s) {
  describeBase(s);
  s.field("looks", &Bubble::looks).field("poppedLooks", &Bubble::poppedLooks);
}
PLOMET_COMPONENT(Bubble);

void Bubble::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::setUp(info, parent, pos);
  look = pickLook(static_cast<int>(looks.size()));
  image = node()->getComponent<eng::Image>();
  if (image && !looks.empty()) applyRoundLook(node(), looks[look], 0);
  state = kIdle;
}

void Bubble::startPop() {
  state = kPop;
  rect->setLocalScale({1, 1, 1});
}

void Bubble::touch(eng::Collider*) { startPop(); }

void Bubble::hitByRocket(eng::Collider*, eng::Vec2, float) {
  // Only an idle bubble reacts, so a further hit cannot restart a pop already under way.
  if (state == kIdle) startPop();
}

void Bubble::frameStep() {
  if (!running) return;
  const float dt = eng::gameTime().deltaTime;
  switch (state) {
    case kPop:
      if (screenInfo) screenInfo->playOneShot(sounds, kSoundPop);
      // A look with no popped counterpart keeps its sprite but still swells and shrinks.
      if (image && look < static_cast<int>(poppedLooks.size())) {
        image->sprite = poppedLooks[look];
        image->setNativeSize();
      }
      rect->setLocalScale(uniform(0));
      progress = 0;
      state = kSwell;
      break;
    case kSwell:
      progress += dt / kPhaseSeconds;
      // Growth is linear: 0.05 s in, progress is 0.5 and the scale 0.75. The clamp holds the peak
      // when a long frame carries progress past 1.
      rect->setLocalScale(uniform(kPeakScale * eng::clamp01(progress)));
      if (progress >= 1) {
        progress = 0;
        state = kShrink;
      }
      break;
    case kShrink:
      progress += dt / kPhaseSeconds;
      rect->setLocalScale(uniform(kPeakScale * (1 - eng::clamp01(progress))));
      if (progress >= 1) {
        state = kGone;
        requestRemoval();
      }
      break;
    default:
      break;
  }
}
