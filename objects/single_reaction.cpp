// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/single_reaction.h"

#include "frame/screen_info.h"
#include "engine/runtime/runtime.h"

namespace SingleReaction {

// Moves a caller-held state from requested to running, then adds deltaTime / duration on later
// frames; progress may pass 1, and setting the state back to kIdle is left to the caller.
bool advance(SpaceObject& object, std::int32_t& state, float& progress, float duration) {
  if (!object.isRunning() || state == kIdle) return false;
  if (state == kRequested) {
    progress = 0;
    if (object.screenInfo) object.screenInfo->playOneShot(object.sounds, 0);
    state = kRunning;
    return false;
  }
  progress = duration > 0 ? progress + eng::gameTime().deltaTime / duration : 1;
  return true;
}

}  // namespace SingleReaction
