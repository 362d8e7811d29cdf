// SPDX-License-Identifier: GPL-3.0-or-later
// The music side of AndroidInfo: the persistent sound object and the scene's music.

#include "app/android_info.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loader.h"
#include "sound/audio_source_node.h"
#include "sound/main_bgm.h"
#include "sound/main_sound.h"

namespace {

// The persistent sound object, made from its resource by the first scene that asks.
eng::Node* findOrCreateSoundObject() {
  eng::Runtime& rt = eng::runtime();
  // The search by name comes first, so later scenes share the object that already exists.
  if (eng::Node* found = rt.scenes.find(AndroidInfo::kSoundObjectName)) return found;
  eng::Node* made = eng::instantiateTemplate({AndroidInfo::kSoundObjectTemplate}, nullptr);
  if (!made) return nullptr;
  // The name is the key of the search above; under another name the next call would not find this
  // object and would make a second one.
  made->setName(AndroidInfo::kSoundObjectName);
  made->setLocalPosition({0, 0, 0});
  // Marked persistent so that it outlives the scene that made it.
  rt.scenes.markPersistent(made);
  return made;
}

}  // namespace

void AndroidInfo::setBgmVolume(AudioSourceNode* asBgm, int bgm) {
  if (!asBgm) return;
  if (bgm == kSwitchOff) asBgm->setVolume(0);
  if (bgm == kSwitchOn) asBgm->setVolume(1);
}

void AndroidInfo::bgmChange(AudioSourceNode* asBgm, std::shared_ptr<const eng::AudioClip> bgm) {
  if (!asBgm) return;
  asBgm->stop();
  // The clip is set even when music is switched off; it just is not started.
  asBgm->setClip(std::move(bgm));
  if (getBgm() == kSwitchOn) asBgm->play();
}

eng::Node* AndroidInfo::getSeBgm(mainSound*& snd, AudioSourceNode*& asBgm, int bgmNo) {
  // Both outputs are cleared first, so a failed call leaves the caller no stale pointers.
  snd = nullptr;
  asBgm = nullptr;
  eng::Node* object = findOrCreateSoundObject();
  if (!object) {
    eng::logError("no sound object \"", kSoundObjectName, "\"");
    return nullptr;
  }
  snd = object->getComponent<mainSound>();
  asBgm = object->getComponent<AudioSourceNode>();
  const mainBgm* table = object->getComponent<mainBgm>();
  // A negative bgmNo fetches the object, player and source without touching the music.
  if (!asBgm || !table || bgmNo < 0) return object;

  const size_t no = static_cast<size_t>(bgmNo);
  // Each list is checked against its own length, so they may differ in size. The volume is set
  // even when the same music plays on.
  if (no < table->bgmVolumes.size()) asBgm->setVolume(table->bgmVolumes[no]);
  // An empty list leaves the current music alone, whereas a number past the end of a filled list,
  // or an empty slot in it, stops the music below.
  if (table->bgms.empty()) return object;

  bool startAllowed = true;
  // Stopping here also makes the isPlaying test below fail, so a flagged number ends with its clip
  // set but silent.
  if (no < table->isStopAtSceneStart.size() && table->isStopAtSceneStart[no]) {
    asBgm->stop();
    startAllowed = false;
  }
  const std::shared_ptr<const eng::AudioClip> clip = no < table->bgms.size() ? table->bgms[no] : nullptr;
  if (!clip) {
    asBgm->stop();
    return object;
  }
  // Clips are compared by name, so a separately loaded copy of the same music does not restart it.
  if (!asBgm->clip || asBgm->clip->name() != clip->name()) {
    asBgm->stop();
    asBgm->setClip(clip);
  } else if (asBgm->isPlaying()) {
    return object;  // the same music goes on without a break
  }
  // Reached with a new clip, or with the same clip when it was not playing.
  if (startAllowed && getBgm() == kSwitchOn) asBgm->play();
  return object;
}
