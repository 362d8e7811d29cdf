// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/main_bgm.h"

// Registers the three lists of the music table by name, so that scene data can fill them.
void mainBgm::describe(eng::Schema<mainBgm>& s) {
  s.field("bgms", &mainBgm::bgms)
      .field("isStopAtSceneStart", &mainBgm::isStopAtSceneStart)
      .field("bgmVolumes", &mainBgm::bgmVolumes);
}
PLOMET_COMPONENT(mainBgm);
