// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scene/component.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

namespace eng {

// Turns changes of a component's own switch into lifecycle hook calls and hands its routines to
// the current Runtime.
bool Component::isActiveAndEnabled() const {
  return enabled_ && node_ && node_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!node_ || !node_->live() || !node_->activeInHierarchy()) return;
  if (enabled) {
    if (!awoken_) { awoken_ = true; awake(); }
    // Tests enabled_ again because awake() may itself have switched the component off, in which
    // case onEnable() must not run.
    if (!running_ && enabled_) { running_ = true; onEnable(); }
  } else if (running_) {
    running_ = false;
    onDisable();
  }
}

void Component::startRoutine(Routine routine) {
  if (Runtime* rt = Runtime::current()) rt->routines.start(this, std::move(routine));
}

void Component::stopAllRoutines() { Runtime::stopRoutinesOf(this); }

}  // namespace eng
