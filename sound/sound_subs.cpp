// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound_subs.h"

#include "app/android_info.h"
#include "engine/scene/node.h"
#include "sound/audio_source_node.h"

// Plays a board's tool sounds from one source, choosing clips by their number in loops. Init reads
// the switch and finds the source, so it belongs before the playing calls. drawStart picks a loop
// or a closing shot, and drawEnd stops the loop, plays the shot and allows the next start.
void soundSubs::describe(eng::Schema<soundSubs>& s) {
  s.field("aSrc", &soundSubs::aSrc).field("loops", &soundSubs::loops).field("EndShot", &soundSubs::EndShot);
}
PLOMET_COMPONENT(soundSubs);

void soundSubs::Init() {
  isSound = AndroidInfo::getSe();
  aSrc = node()->getComponent<AudioSourceNode>();
  if (aSrc) aSrc->setVolume(isSound == AndroidInfo::kSwitchOff ? 0.0f : 1.0f);
}

const std::shared_ptr<const eng::AudioClip>* soundSubs::playable(int n) const {
  // Testing aSrc here lets PlayLoop and PlayOnly use it unchecked once they have a clip.
  if (!aSrc || isSound == AndroidInfo::kSwitchOff) return nullptr;
  if (n < 0 || n >= static_cast<int>(loops.size())) return nullptr;
  return &loops[static_cast<size_t>(n)];
}

void soundSubs::PlayLoop(int n) {
  const auto* clip = playable(n);
  if (!clip) return;
  // Looping is not switched on here; the source's own loop setting decides whether the clip
  // repeats.
  aSrc->setClip(*clip);
  aSrc->play();
  isLooping = true;
}

void soundSubs::PlayLoopStop() {
  isLooping = false;
  if (aSrc) aSrc->stop();
}

void soundSubs::PlayOnly(int n) {
  if (const auto* clip = playable(n)) aSrc->playOneShot(*clip);
}

void soundSubs::drawStart(std::string_view name) {
  // Further starts before drawEnd are ignored, so a running loop is not restarted.
  if (isAlreadyStart) return;
  isAlreadyStart = true;
  // Cleared so that a bucket's shot does not follow a later pencil stroke.
  EndShot = kNoShot;
  if (name == "Pencil Tool" || name == "Crayon Tool") {
    PlayLoop(_SESUB_PLAY1);
  } else if (name == "Ink Tool" || name == "Brush Tool" || name == "Eraser Tool") {
    PlayLoop(_SESUB_PLAY2);
  } else if (name == "Bucket Tool") {
    EndShot = _SESUB_PLAY3;
  }
}

void soundSubs::drawEnd() {
  // Stopped first, because the loop and the closing shot share one source.
  PlayLoopStop();
  if (EndShot != kNoShot) PlayOnly(EndShot);
  isAlreadyStart = false;
}

void soundSubs::bucketSound() { PlayOnly(_SESUB_PLAY3); }

void soundSubs::zoomStart(bool isZoomIn) { PlayLoop(isZoomIn ? _SESUB_PLAY4 : _SESUB_PLAY5); }

void soundSubs::zoomEnd() { PlayLoopStop(); }
