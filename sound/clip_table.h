// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game scene's numbered clip table: space objects name their sounds by these numbers.

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

class ClipTable : public eng::Component {
 public:
  using Clip = std::shared_ptr<const eng::AudioClip>;

  std::vector<Clip> clips;

  static void describe(eng::Schema<ClipTable>& s);

  /// clips[no], or null for a number outside the table.
  Clip getSe(int no) const;
};
