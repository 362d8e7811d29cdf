// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound_voice.h"

#include "app/android_info.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "sound/audio_source_node.h"

namespace {

// Plays voices once on aSrc and loop sounds on asLoop, using enum values as indexes into tables of
// clips. Init reads the effects switch and sets the volume of both sources, so it belongs before
// playing. Voice calls with an eye count also accept face codes, which lie outside the table and
// are turned into one of three face voices through kFaceRules.
constexpr int kFaceBaNiBi = 100, kFaceBaNi = 101, kFaceBaBi = 102, kFaceNiBi = 103, kFaceBa = 104,
              kFaceNi = 105, kFaceBi = 106;

enum class Face { batu, niko, bikku };

// Which face voice a face code plays with so many eyes open.
struct FaceRule {
  int eyeno;
  int code;
  Face face;
};
// Each pair of eye count and code appears once, so the order of rows does not matter. Pairs not
// listed have no voice: code 101 with two eyes gives -1.
constexpr FaceRule kFaceRules[] = {
    {2, kFaceBaNiBi, Face::bikku},
    {1, kFaceBaNiBi, Face::niko}, {1, kFaceBaNi, Face::niko},
    {1, kFaceBaBi, Face::bikku},  {1, kFaceNiBi, Face::bikku},
    {0, kFaceBaNiBi, Face::batu}, {0, kFaceBaNi, Face::batu}, {0, kFaceBaBi, Face::batu},
    {0, kFaceBa, Face::batu},     {0, kFaceNiBi, Face::niko}, {0, kFaceNi, Face::niko},
    {0, kFaceBi, Face::bikku},
};

// The voice a face code maps to with so many eyes, -1 when none; batu, niko and bikku are
// the numbers of the three face voices in the table at hand.
int faceVoice(int code, int eyeno, int batu, int niko, int bikku) {
  // The same code can change voice with the eye count: 103 gives bikku with one eye and niko with
  // none.
  for (const FaceRule& r : kFaceRules) {
    if (r.eyeno != eyeno || r.code != code) continue;
    switch (r.face) {
      case Face::batu: return batu;
      case Face::niko: return niko;
      case Face::bikku: return bikku;
    }
  }
  return -1;
}

bool inTable(const soundVoice::Clips& table, int v) { return v >= 0 && v < static_cast<int>(table.size()); }

}  // namespace

void soundVoice::describe(eng::Schema<soundVoice>& s) {
  s.field("aSrc", &soundVoice::aSrc)
      .field("asLoop", &soundVoice::asLoop)
      .field("voicesBugs", &soundVoice::voicesBugs)
      .field("voicesTrains", &soundVoice::voicesTrains)
      .field("voicesSeas", &soundVoice::voicesSeas)
      .field("comeouts", &soundVoice::comeouts)
      .field("loops", &soundVoice::loops);
}
PLOMET_COMPONENT(soundVoice);

std::string soundVoice::bugVoiceName(int v) {
#define PLOMET_NAME_CASE(name, value) \
  case value: return #name;
  // The list macro expands to one case per bug voice, each returning its name as text. A number
  // outside the list falls through and is returned as digits.
  switch (v) { PLOMET_BUG_VOICES(PLOMET_NAME_CASE) }
#undef PLOMET_NAME_CASE
  return std::to_string(v);
}

void soundVoice::Init() {
  isSound = AndroidInfo::getSe();
  // A source that is already set is kept, and the node's own is only the fallback. asLoop has no
  // fallback, so the loop calls do nothing while it is null.
  if (!aSrc) aSrc = node()->getComponent<AudioSourceNode>();
  const float volume = isOff() ? 0.0f : 1.0f;
  if (aSrc) aSrc->setVolume(volume);
  if (asLoop) asLoop->setVolume(volume);
}

bool soundVoice::isOff() const { return isSound == AndroidInfo::kSwitchOff; }

void soundVoice::playVoice(const Clips& table, int v) {
  // Switch, source and range are all checked here, so callers may pass any number, including the
  // -1 that faceVoice returns for no match.
  if (isOff() || !aSrc || !inTable(table, v)) return;
  aSrc->playOneShot(table[static_cast<size_t>(v)]);
}

void soundVoice::PlayVoiceBugs(BUG_VOICES v) {
  n = static_cast<int>(v);
  playVoice(voicesBugs, n);
}

void soundVoice::PlayVoiceSeas(SEA_VOICES v) {
  n = static_cast<int>(v);
  playVoice(voicesSeas, n);
}

void soundVoice::PlayVoiceTrains(TRAIN_VOICES v) {
  n = static_cast<int>(v);
  playVoice(voicesTrains, n);
}

void soundVoice::PlayVoiceBugs(BUG_VOICES v, int eyeno) {
  // Returns before n changes, whereas the overload without an eye count stores the number even
  // when the switch is off.
  if (isOff()) return;
  n = static_cast<int>(v);
  eng::logInfo("Voice=", bugVoiceName(n), ", eyeNo=", eyeno, ", n(", n, ")/vBlen=", voicesBugs.size());
  // A number inside the table plays directly and eyeno is ignored. With 40 clips, code 100 and two
  // eyes go on to faceVoice and play FACE_BIKKU. Face codes start at 100, so the table must not
  // hold more than 100 clips, or a code would be taken as an index.
  if (inTable(voicesBugs, n)) {
    playVoice(voicesBugs, n);
    return;
  }
  playVoice(voicesBugs, faceVoice(n, eyeno, static_cast<int>(BUG_VOICES::FACE_BATU),
                                  static_cast<int>(BUG_VOICES::FACE_NIKO),
                                  static_cast<int>(BUG_VOICES::FACE_BIKKU)));
}

void soundVoice::PlayVoiceSeas(SEA_VOICES v, int eyeno) {
  if (isOff()) return;
  n = static_cast<int>(v);
  if (inTable(voicesSeas, n)) {
    playVoice(voicesSeas, n);
    return;
  }
  // The rules are shared with the bugs, but the three numbers come from the sea voices, since the
  // result indexes voicesSeas.
  playVoice(voicesSeas, faceVoice(n, eyeno, static_cast<int>(SEA_VOICES::FACE_BATU),
                                  static_cast<int>(SEA_VOICES::FACE_NIKO),
                                  static_cast<int>(SEA_VOICES::FACE_BIKKU)));
}

// Played whatever the switch: the source's volume already follows it.
void soundVoice::PlayVoiceComeOut(COMEOUT t) {
  // Any other type keeps -1, which inTable refuses.
  int index = -1;
  if (t == COMEOUT::TYPE_A) index = 0;
  if (t == COMEOUT::TYPE_B) index = 1;
  if (!aSrc || !inTable(comeouts, index)) return;
  aSrc->playOneShot(comeouts[static_cast<size_t>(index)]);
}

void soundVoice::PlayVoice_Stop() {
  if (aSrc) aSrc->stop();
}

void soundVoice::PlayLoop(LOOP_SOUND v) {
  n2 = static_cast<int>(v);
  if (isOff() || !asLoop || !inTable(loops, n2)) return;
  // Undoes a pitch left by PlayLoopSpeed, so that each new loop starts at normal speed.
  asLoop->setPitch(1);
  asLoop->setClip(loops[static_cast<size_t>(n2)]);
  asLoop->play();
}

void soundVoice::PlayLoopSpeed(float f) {
  // The pitch stays until the next PlayLoop; neither PlayLoopStop nor PlayLoopOneShot resets it.
  if (asLoop) asLoop->setPitch(f);
}

void soundVoice::PlayLoopStop() {
  if (asLoop) asLoop->stop();
}

void soundVoice::PlayLoopOneShot(LOOP_SOUND v) {
  n2 = static_cast<int>(v);
  if (isOff() || !asLoop || !inTable(loops, n2)) return;
  // Leaves the source's clip alone, so a loop already running there goes on beneath the shot.
  asLoop->playOneShot(loops[static_cast<size_t>(n2)]);
}
