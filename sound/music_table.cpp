// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/music_table.h"

// Binds the three lists, which share the music number as index, to their scene fields.
void MusicTable::describe(eng::Schema<MusicTable>& s) {
  s.field("clips", &MusicTable::clips)
      .field("silencedAtStart", &MusicTable::silencedAtStart)
      .field("volumes", &MusicTable::volumes);
}
PLOMET_COMPONENT(MusicTable);
