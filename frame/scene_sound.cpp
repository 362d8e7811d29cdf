// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/scene_sound.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loader.h"
#include "sound/audio_source_node.h"
#include "sound/music_table.h"
#include "sound/sound_player.h"
#include "sound/sound_switches.h"

namespace {

// The persistent sound object, made from its resource by the first scene that asks.
eng::Node* findOrCreateSoundObject() {
  eng::Runtime& rt = eng::runtime();
  // The lookup by name comes first, so every later scene gets the object that already carries the
  // playing music.
  if (eng::Node* found = rt.scenes.find(SceneSound::kObjectName)) return found;
  eng::Node* made = eng::instantiateTemplate({SceneSound::kTemplate}, nullptr);
  if (!made) return nullptr;
  // The lookup above goes by this name, so it is set here whatever the template calls its node.
  made->setName(SceneSound::kObjectName);
  made->setLocalPosition({0, 0, 0});
  rt.scenes.markPersistent(made);
  return made;
}

}  // namespace

eng::Node* SceneSound::attach(SoundPlayer*& player, AudioSourceNode*& music, int musicNo) {
  // Both outputs are cleared before anything can fail, so no caller keeps a stale pointer after a
  // null return.
  player = nullptr;
  music = nullptr;
  eng::Node* object = findOrCreateSoundObject();
  if (!object) {
    eng::logError("no sound object \"", kObjectName, "\"");
    return nullptr;
  }
  player = object->getComponent<SoundPlayer>();
  music = object->getComponent<AudioSourceNode>();
  const MusicTable* table = object->getComponent<MusicTable>();
  // A negative number fetches the object and leaves its music alone; cast to size_t below it would
  // become a huge index.
  if (!music || !table || musicNo < 0) return object;

  const size_t no = static_cast<size_t>(musicNo);
  // Each table list is checked against its own length; a number past the volumes keeps the
  // source's present volume.
  if (no < table->volumes.size()) music->setVolume(table->volumes[no]);
  if (table->clips.empty()) return object;

  bool startAllowed = true;
  if (no < table->silencedAtStart.size() && table->silencedAtStart[no]) {
    music->stop();
    startAllowed = false;
  }
  const std::shared_ptr<const eng::AudioClip> clip = no < table->clips.size() ? table->clips[no] : nullptr;
  if (!clip) {
    music->stop();
    return object;
  }
  // Clips are compared by name, so the same music held in another clip object is not restarted. A
  // matching clip that is not playing falls through to the play below.
  if (!music->clip || music->clip->name() != clip->name()) {
    music->stop();
    music->setClip(clip);
  } else if (music->isPlaying()) {
    return object;  // the same music goes on without a break
  }
  if (startAllowed && SoundSwitches::music() == SoundSwitches::kOn) music->play();
  return object;
}
