// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asks for the remote settings on behalf of a scene component; when the fetch ends after the
// component has gone with its scene, nothing is called.

#include "engine/scene/node.h"
#include "services/remote_settings.h"

/// Seconds a scene waits for the remote settings before it goes on with the values it has.
inline constexpr float kRemoteSettingsWaitSeconds = 3.0f;

/// Starts a fetch that calls `onEnd` on `component` when it ends; false when the game has no
/// remote settings component (then only the caller's own time-out ends the wait).
template <typename T>
bool fetchRemoteSettingsFor(T* component, void (T::*onEnd)()) {
  auto* remote = RemoteSettings::current();
  if (!remote) return false;
  eng::NodeHandle self(component->node());
  remote->fetch([self, onEnd] {
    if (eng::Node* n = self.get()) {
      if (auto* c = n->getComponent<T>()) (c->*onEnd)();
    }
  });
  return true;
}
