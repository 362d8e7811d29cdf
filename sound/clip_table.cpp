// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/clip_table.h"

// Lets scene data fill the clip list and looks clips up by number, with bounds checked.
void ClipTable::describe(eng::Schema<ClipTable>& s) { s.field("clips", &ClipTable::clips); }
PLOMET_COMPONENT(ClipTable);

ClipTable::Clip ClipTable::getSe(int no) const {
  if (no < 0 || no >= static_cast<int>(clips.size())) return nullptr;
  return clips[static_cast<size_t>(no)];
}
