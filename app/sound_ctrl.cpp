// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound_ctrl.h"

// Keeps the clips listed by the scene file and hands them out by number, null outside the list.
void soundCtrl::describe(eng::Schema<soundCtrl>& s) { s.field("clips", &soundCtrl::clips); }
PLOMET_COMPONENT(soundCtrl);

soundCtrl::Clip soundCtrl::getSe(int no) const {
  if (no < 0 || no >= static_cast<int>(clips.size())) return nullptr;
  return clips[static_cast<size_t>(no)];
}
