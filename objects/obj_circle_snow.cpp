// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/obj_circle_snow.h"

#include "app/android_info.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "objects/circle_reaction.h"
#include "objects/single_reaction.h"

// Animates a set of flakes, each with its own clock, so that their falls overlap. Init stores the
// rest positions and hides the flakes. A touch requests a run, the next frameStep calls restart to
// reset every flake, and fall then advances them each frame until none is left. The per-flake
// vectors share the index of snows, and null entries are skipped throughout.
void obj_circle_snow::describe(eng::Schema<obj_circle_snow>& s) {
  describeBase(s);
  s.field("snows", &obj_circle_snow::snows)
      .field("fallLength", &obj_circle_snow::fallLength)
      .field("fallInTime", &obj_circle_snow::fallInTime)
      .field("fallTime", &obj_circle_snow::fallTime)
      .field("fallOutTime", &obj_circle_snow::fallOutTime)
      .field("fallInterval", &obj_circle_snow::fallInterval);
}
PLOMET_COMPONENT(obj_circle_snow);

void obj_circle_snow::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  objBase::Init(s, parent, pos);
  myInit();
}

void obj_circle_snow::myInit() {
  snowMax = static_cast<int>(snows.size());
  // Sized to match snows even where an entry is null, so one index fits every vector.
  imgSnows.assign(snows.size(), nullptr);
  snowPos.assign(snows.size(), {});
  snowTm.assign(snows.size(), 0);
  for (int i = 0; i < snowMax; ++i) {
    if (!snows[i]) continue;
    snowPos[i] = snows[i]->anchoredPosition();
    imgSnows[i] = snows[i]->getComponent<eng::Image>();
    snows[i]->setActive(false);
  }
  snowPos2 = snowPos;
  // With the defaults a flake lives 0.3 + 1.0 + 0.5 = 1.8 s.
  snowTimeEnd = fallInTime + fallTime + fallOutTime;
}

void obj_circle_snow::touch(eng::Collider*) { tmode = singleReaction::kRequested; }

void obj_circle_snow::objHit(eng::Collider* c, eng::Vec2, float) { touch(c); }

void obj_circle_snow::frameStep() {
  if (!isRun || tmode == singleReaction::kIdle) return;
  if (tmode == singleReaction::kRequested) {
    restart();
    tmode = singleReaction::kRunning;
    return;
  }
  fall(eng::gameTime().deltaTime);
}

// Also cuts short a snowfall in progress: flakes still in the air are hidden and put back at rest.
void obj_circle_snow::restart() {
  if (scrInfo) scrInfo->PlayOneShot2(soundNo, 0);
  uTmAry = AndroidInfo::getRandomNums(snowMax);
  for (int i = 0; i < snowMax; ++i) {
    if (!snows[i]) continue;
    snows[i]->setActive(false);
    snowPos2[i] = snowPos[i];
    snows[i]->setAnchoredPosition(snowPos[i]);
    // A negative clock is the waiting time: order number 3 with an interval of 0.15 starts at
    // -0.45 s.
    snowTm[i] = -fallInterval * static_cast<float>(uTmAry[i]);
    if (imgSnows[i]) imgSnows[i]->color = {0, 0, 0, 0};
  }
}

void obj_circle_snow::fall(float dt) {
  ucount = 0;
  for (int i = 0; i < snowMax; ++i) {
    // A finished flake keeps its clock at or past the end, so it stays out of the count until
    // restart.
    if (!snows[i] || snowTm[i] >= snowTimeEnd) continue;
    ++ucount;
    snowTm[i] += dt;
    const float clock = snowTm[i];
    if (!snows[i]->activeSelf()) {
      // Still waiting, but already counted above, so the run can't end before this flake has
      // fallen.
      if (clock < 0) continue;
      snows[i]->setActive(true);
    }
    if (clock >= snowTimeEnd) {
      snows[i]->setActive(false);
    } else if (imgSnows[i]) {
      if (clock < fallInTime) {
        // At 0.15 s of a 0.3 s fade-in the alpha is 0.5; a zero fade time shows the flake fully at
        // once.
        imgSnows[i]->color = {1, 1, 1, fallInTime > 0 ? clamp01(clock / fallInTime) : 1};
      } else if (clock >= fallInTime + fallTime) {
        // At 1.55 s, 0.25 s of the 0.5 s fade-out has passed, so the alpha is 0.5.
        const float out = fallOutTime > 0 ? (clock - fallInTime - fallTime) / fallOutTime : 1;
        imgSnows[i]->color = {1, 1, 1, 1 - clamp01(out)};
      }
    }
    snowPos2[i].y -= fallLength * dt;
    snows[i]->setAnchoredPosition(snowPos2[i]);
  }
  // Flakes ending in this frame were still counted, so idle comes one frame later; an empty list
  // goes idle straight away.
  if (ucount == 0) tmode = singleReaction::kIdle;
}
