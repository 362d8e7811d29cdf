// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Looping tool sounds of a drawing board: a loop while a pencil or brush draws, a one-shot
// when a bucket fill ends, loops while zooming. Reads the effects switch when Init() is called.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

class AudioSourceNode;

class ToolSounds : public eng::Component {
 public:
  static constexpr int _SESUB_PLAY1 = 0;
  static constexpr int _SESUB_PLAY2 = 1;
  static constexpr int _SESUB_PLAY3 = 2;
  static constexpr int _SESUB_PLAY4 = 3;
  static constexpr int _SESUB_PLAY5 = 4;
  static constexpr int kNoShot = -1;

  AudioSourceNode* aSrc = nullptr;
  int isSound = 0;
  std::vector<std::shared_ptr<const eng::AudioClip>> loops;
  /// Clip number to play when drawing ends, kNoShot for none.
  int EndShot = kNoShot;
  bool isAlreadyStart = false;
  bool isLooping = false;

  static void describe(eng::Schema<ToolSounds>& s);

  /// Reads the switch and takes this node's own audio source.
  void Init();
  void PlayLoop(int n);
  void PlayLoopStop();
  void PlayOnly(int n);
  void drawStart(std::string_view name);
  void drawEnd();
  void bucketSound();
  void zoomStart(bool isZoomIn);
  void zoomEnd();

 private:
  const std::shared_ptr<const eng::AudioClip>* playable(int n) const;
};
