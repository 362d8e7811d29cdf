// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/single_reaction.h"

#include "frame/screen_info.h"
#include "engine/runtime/runtime.h"

namespace singleReaction {

bool advance(SpaceObject& object, std::int32_t& tmode, float& tm, float duration) {
  if (!object.getRun() || tmode == kIdle) return false;
  if (tmode == kRequested) {
    tm = 0;
    if (object.scrInfo) object.scrInfo->PlayOneShot(object.soundNo, 0);
    tmode = kRunning;
    return false;
  }
  tm = duration > 0 ? tm + eng::gameTime().deltaTime / duration : 1;
  return true;
}

}  // namespace singleReaction
