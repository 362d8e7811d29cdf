// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/sliding_knob.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "widgets/tween_type_field.h"

// Moves a knob between the two ends of its track, at once or eased over time. place works out both
// ends and slide only picks one as its goal, so place has to run first; update then moves the
// knob. `offTrack` switches when a slide begins, not when it arrives.
void SlidingKnob::describe(eng::Schema<SlidingKnob>& s) {
  s.field("knob", &SlidingKnob::knob)
      .field("track", &SlidingKnob::track)
      .field("offTrack", &SlidingKnob::offTrack)
      .field("moveSeconds", &SlidingKnob::moveSeconds)
      .field("easing", &SlidingKnob::easing);
}
PLOMET_COMPONENT(SlidingKnob);

void SlidingKnob::place(bool atStart) {
  if (!knob || !track) {
    eng::logWarning("SlidingKnob on ", node()->path(), " needs a knob and a track");
    return;
  }
  float y = knob->anchoredPosition().y;
  startEnd = {0, y};
  // The travel is the track's width less the knob's: 100 and 40 give 60.
  finishEnd = {track->rectSize().x - knob->rectSize().x, y};
  knob->setAnchoredPosition({atStart ? 0 : finishEnd.x, y});
  moving = false;
  if (offTrack) offTrack->setActive(!atStart);
}

void SlidingKnob::slide(bool toStart) {
  if (!knob) return;
  elapsed = 0;
  moveFrom = knob->anchoredPosition();
  moveTo = toStart ? startEnd : finishEnd;
  moveBy = moveTo - moveFrom;
  moving = true;
  if (offTrack) offTrack->setActive(!toStart);
}

void SlidingKnob::update() {
  if (!moving || !knob) return;
  elapsed += eng::gameTime().deltaTime;
  // The last step sets the goal itself, free of rounding; a moveSeconds of 0 ends here on the
  // first update.
  if (elapsed >= moveSeconds) {
    knob->setAnchoredPosition(moveTo);
    moving = false;
    return;
  }
  knob->setAnchoredPosition(ease(easing, elapsed, moveFrom, moveBy, moveSeconds));
}
