// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one sound player for effects, on the persistent "FadeManager" object: a source
// whose plays overlap, a source whose plays cut each other off, and a small numbered table.
// Honours the effects switch read when it is created and changed by setSound.

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

class AudioSourceNode;

class SoundPlayer : public eng::Component {
 public:
  using Clip = std::shared_ptr<const eng::AudioClip>;

  static constexpr int _SE_BUTTON = 0;
  static constexpr int _SE_FANFARE = 1;
  static constexpr int _SE_BUTTON_PEN = 2;

  /// Effects that overlap.
  AudioSourceNode* overlappingSource = nullptr;
  /// Effects that cut each other off.
  AudioSourceNode* cuttingSource = nullptr;
  /// The numbered effects.
  std::vector<Clip> effects;
  /// The effects switch: -1 = off, anything else lets sounds play.
  int effectsSetting = 0;

  static void describe(eng::Schema<SoundPlayer>& s);
  void awake() override;

  /// Sets the switch and the sources' volume (0 when off, else 1).
  void setSound(int setting);
  void applyVolume();
  bool isSoundOK() const { return effectsSetting == 0; }

  /// Numbered effect on the overlapping source, over what plays there; an index outside the
  /// table plays nothing.
  void PlaySoundSE(int n);
  /// Numbered effect on the cutting source, after stopping what plays there.
  void PlaySoundSE2(int n);
  void PlaySoundSE(const Clip& clip);
  void PlaySoundSE2(const Clip& clip);
  /// Plays on the overlapping source only when nothing sounds there; otherwise the call is dropped.
  void PlaySoundSEifStop(const Clip& clip);
  void PlaySoundSE_Stop();
  void allStop();

 private:
  bool isOff() const;
  const Clip* numbered(int n) const;
};
