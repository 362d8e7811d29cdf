// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The credits: the game's own headings in the game's language, each followed by the notices
// of what it names (libraries, fonts, star maps), which stay as their authors wrote them.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

class CreditsText : public eng::Component {
 public:
  /// The game's own lines, in English; translated.
  std::vector<std::string> headings;
  /// Under each heading, its notices as they stand (empty for none).
  std::vector<std::string> notices;
  static void describe(eng::Schema<CreditsText>& s);
  void awake() override;

  /// The credits as one text: each heading with its notices below, sections a blank line apart.
  std::string compose() const;
};
