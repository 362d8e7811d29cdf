// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The music table of the persistent sound object: per music number the clip, whether a scene
// with that number silences the music, and the music source's volume there.

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "sound/bool_list_field.h"

class MusicTable : public eng::Component {
 public:
  /// One clip per music number; an entry may be null.
  std::vector<std::shared_ptr<const eng::AudioClip>> clips;
  /// Per music number: stop the music when such a scene starts and do not start it. May be short.
  std::vector<bool> silencedAtStart;
  /// Per music number: the music source's volume in such a scene.
  std::vector<float> volumes;

  static void describe(eng::Schema<MusicTable>& s);
};
