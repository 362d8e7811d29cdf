// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The services' part of starting and pausing the app: the persistent analytics, remote
// settings and usage-hit components are made before the first scene, and going to the
// background or coming back is passed on to them.

namespace eng {
class Engine;
}

namespace services {

/// Makes the persistent service components (they start with the first scene) and hooks the
/// engine's background and return events. Call once, after the engine has started.
void startUp(eng::Engine& engine);

}  // namespace services
