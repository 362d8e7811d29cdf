// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/music_table.h"

void MusicTable::describe(eng::Schema<MusicTable>& s) {
  s.field("bgms", &MusicTable::bgms)
      .field("isStopAtSceneStart", &MusicTable::isStopAtSceneStart)
      .field("bgmVolumes", &MusicTable::bgmVolumes);
}
PLOMET_COMPONENT(MusicTable);
