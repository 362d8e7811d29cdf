// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/tool_sounds.h"

#include "engine/scene/node.h"
#include "sound/audio_source_node.h"
#include "sound/sound_switches.h"

// Turns drawing and zooming into sounds on one audio source: a stroke or zoom runs a loop, while a
// bucket fill leaves a one-shot for its end. Clip requests pass through playable(), which refuses
// when sound is off, the source is missing or the number lies outside loops. Init() comes first,
// since it replaces aSrc with the node's own source.
void ToolSounds::describe(eng::Schema<ToolSounds>& s) {
  s.field("aSrc", &ToolSounds::aSrc).field("loops", &ToolSounds::loops).field("EndShot", &ToolSounds::EndShot);
}
PLOMET_COMPONENT(ToolSounds);

void ToolSounds::Init() {
  isSound = SoundSwitches::effects();
  aSrc = node()->getComponent<AudioSourceNode>();
  if (aSrc) aSrc->setVolume(isSound == SoundSwitches::kOff ? 0.0f : 1.0f);
}

const std::shared_ptr<const eng::AudioClip>* ToolSounds::playable(int n) const {
  if (!aSrc || isSound == SoundSwitches::kOff) return nullptr;
  if (n < 0 || n >= static_cast<int>(loops.size())) return nullptr;
  return &loops[static_cast<size_t>(n)];
}

void ToolSounds::PlayLoop(int n) {
  const auto* clip = playable(n);
  // A refused number leaves a loop that is already running untouched.
  if (!clip) return;
  aSrc->setClip(*clip);
  aSrc->play();
  isLooping = true;
}

void ToolSounds::PlayLoopStop() {
  isLooping = false;
  if (aSrc) aSrc->stop();
}

void ToolSounds::PlayOnly(int n) {
  if (const auto* clip = playable(n)) aSrc->playOneShot(*clip);
}

void ToolSounds::drawStart(std::string_view name) {
  // Repeated calls within one stroke do nothing until drawEnd() clears the flag.
  if (isAlreadyStart) return;
  isAlreadyStart = true;
  EndShot = kNoShot;
  if (name == "Pencil Tool" || name == "Crayon Tool") {
    PlayLoop(_SESUB_PLAY1);
  } else if (name == "Ink Tool" || name == "Brush Tool" || name == "Eraser Tool") {
    PlayLoop(_SESUB_PLAY2);
  } else if (name == "Bucket Tool") {
    EndShot = _SESUB_PLAY3;
  }
}

void ToolSounds::drawEnd() {
  // The loop stops before the one-shot starts, as both use aSrc.
  PlayLoopStop();
  if (EndShot != kNoShot) PlayOnly(EndShot);
  isAlreadyStart = false;
}

void ToolSounds::bucketSound() { PlayOnly(_SESUB_PLAY3); }

void ToolSounds::zoomStart(bool isZoomIn) { PlayLoop(isZoomIn ? _SESUB_PLAY4 : _SESUB_PLAY5); }

void ToolSounds::zoomEnd() { PlayLoopStop(); }
