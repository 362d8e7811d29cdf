// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/demo/demo_components.h"

#include <cmath>
#include <string>

#include "base/language.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

// Animates a demo scene with three components whose fields, and the counter's Pressed message, are
// bound by name. A press raises the count and rewrites the label. The two scrollers move by rate
// times deltaTime, so their pace does not depend on the frame rate.
void DemoCounter::describe(eng::Schema<DemoCounter>& s) {
  s.field("label", &DemoCounter::label).field("count", &DemoCounter::count);
  s.message("Pressed", &DemoCounter::pressed);
}
PLOMET_COMPONENT(DemoCounter);

void DemoCounter::pressed() {
  ++count;
  show();
}

void DemoCounter::show() {
  if (label) label->setText(fillPlaceholder(Language::translate("Taps: {count}"), "count", std::to_string(count)));
}

void DemoAutoScroll::describe(eng::Schema<DemoAutoScroll>& s) {
  s.field("content", &DemoAutoScroll::content)
      .field("speed", &DemoAutoScroll::speed)
      .field("wrapHeight", &DemoAutoScroll::wrapHeight);
}
PLOMET_COMPONENT(DemoAutoScroll);

void DemoAutoScroll::update() {
  if (!content || wrapHeight <= 0) return;
  eng::Vec2 p = content->anchoredPosition();
  // The remainder keeps the overshoot: with wrapHeight 400, 398 plus a step of 5 becomes 3.
  p.y = std::fmod(p.y + speed * eng::gameTime().deltaTime, wrapHeight);
  content->setAnchoredPosition(p);
}

void DemoUvScroll::describe(eng::Schema<DemoUvScroll>& s) { s.field("velocity", &DemoUvScroll::velocity); }
PLOMET_COMPONENT(DemoUvScroll);

void DemoUvScroll::update() {
  auto* raw = node()->getComponent<eng::RawImage>();
  if (!raw) return;
  raw->uvPosition += velocity * eng::gameTime().deltaTime;
  // Subtracting the floor wraps in both directions: 1.25 becomes 0.25 and -0.25 becomes 0.75.
  raw->uvPosition.x -= std::floor(raw->uvPosition.x);
  raw->uvPosition.y -= std::floor(raw->uvPosition.y);
}
