// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/voice_table.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "sound/audio_source_node.h"
#include "sound/sound_switches.h"

namespace {

// Plays voices as one-shots on one source and loops on another, using the requested enum value as
// an index into a clip table. When an eye count comes with a bug or sea voice whose number is
// outside its table, the face rules pick one of that table's three face voices instead. Numbers
// that still fit no table stay silent.
constexpr int kFaceBaNiBi = 100, kFaceBaNi = 101, kFaceBaBi = 102, kFaceNiBi = 103, kFaceBa = 104,
              kFaceNi = 105, kFaceBi = 106;

enum class Face { batu, niko, bikku };

// Which face voice a face code plays with so many eyes open.
struct FaceRule {
  int eyeno;
  int code;
  Face face;
};
// Each pair of eye count and code occurs once, so the order of the rows is free. Code 101 gives
// niko with one eye and batu with none; with two eyes it has no row.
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

// NOTHING (-1) and the -1 of faceVoice() both fail here, which is how they come to play nothing.
bool inTable(const VoiceTable::Clips& table, int v) { return v >= 0 && v < static_cast<int>(table.size()); }

}  // namespace

void VoiceTable::describe(eng::Schema<VoiceTable>& s) {
  s.field("aSrc", &VoiceTable::aSrc)
      .field("asLoop", &VoiceTable::asLoop)
      .field("voicesBugs", &VoiceTable::voicesBugs)
      .field("voicesTrains", &VoiceTable::voicesTrains)
      .field("voicesSeas", &VoiceTable::voicesSeas)
      .field("comeouts", &VoiceTable::comeouts)
      .field("loops", &VoiceTable::loops);
}
PLOMET_COMPONENT(VoiceTable);

std::string VoiceTable::bugVoiceName(int v) {
#define PLOMET_NAME_CASE(name, value) \
  case value: return #name;
  // The list expands to one case per member, so two members with the same value would not compile.
  switch (v) { PLOMET_BUG_VOICES(PLOMET_NAME_CASE) }
#undef PLOMET_NAME_CASE
  return std::to_string(v);
}

void VoiceTable::Init() {
  isSound = SoundSwitches::effects();
  // A source already set is kept. asLoop has no such lookup: unless it is set elsewhere, loops
  // stay silent.
  if (!aSrc) aSrc = node()->getComponent<AudioSourceNode>();
  const float volume = isOff() ? 0.0f : 1.0f;
  if (aSrc) aSrc->setVolume(volume);
  if (asLoop) asLoop->setVolume(volume);
}

bool VoiceTable::isOff() const { return isSound == SoundSwitches::kOff; }

void VoiceTable::playVoice(const Clips& table, int v) {
  if (isOff() || !aSrc || !inTable(table, v)) return;
  aSrc->playOneShot(table[static_cast<size_t>(v)]);
}

void VoiceTable::PlayVoiceBugs(BUG_VOICES v) {
  // The number is recorded even when sound is off, unlike in the overload with eyeno, which
  // returns first.
  n = static_cast<int>(v);
  playVoice(voicesBugs, n);
}

void VoiceTable::PlayVoiceSeas(SEA_VOICES v) {
  n = static_cast<int>(v);
  playVoice(voicesSeas, n);
}

void VoiceTable::PlayVoiceTrains(TRAIN_VOICES v) {
  n = static_cast<int>(v);
  playVoice(voicesTrains, n);
}

void VoiceTable::PlayVoiceBugs(BUG_VOICES v, int eyeno) {
  if (isOff()) return;
  n = static_cast<int>(v);
  eng::logInfo("Voice=", bugVoiceName(n), ", eyeNo=", eyeno, ", n(", n, ")/vBlen=", voicesBugs.size());
  // Direct numbers win, so face codes reach the rules only while the table holds at most 100
  // clips. FACE_BA_NI (101) with one eye then plays FACE_NIKO, 23, while n stays 101.
  if (inTable(voicesBugs, n)) {
    playVoice(voicesBugs, n);
    return;
  }
  playVoice(voicesBugs, faceVoice(n, eyeno, static_cast<int>(BUG_VOICES::FACE_BATU),
                                  static_cast<int>(BUG_VOICES::FACE_NIKO),
                                  static_cast<int>(BUG_VOICES::FACE_BIKKU)));
}

void VoiceTable::PlayVoiceSeas(SEA_VOICES v, int eyeno) {
  if (isOff()) return;
  n = static_cast<int>(v);
  if (inTable(voicesSeas, n)) {
    playVoice(voicesSeas, n);
    return;
  }
  // The sea table has its own face numbers: FACE_NI_BI with no eyes open gives niko, here 12.
  playVoice(voicesSeas, faceVoice(n, eyeno, static_cast<int>(SEA_VOICES::FACE_BATU),
                                  static_cast<int>(SEA_VOICES::FACE_NIKO),
                                  static_cast<int>(SEA_VOICES::FACE_BIKKU)));
}

// Played whatever the switch: the source's volume already follows it.
void VoiceTable::PlayVoiceComeOut(COMEOUT t) {
  // TYPE_A and TYPE_B are 1 and 2 but their clips sit at 0 and 1; NOTHING keeps -1 and is refused
  // below.
  int index = -1;
  if (t == COMEOUT::TYPE_A) index = 0;
  if (t == COMEOUT::TYPE_B) index = 1;
  if (!aSrc || !inTable(comeouts, index)) return;
  aSrc->playOneShot(comeouts[static_cast<size_t>(index)]);
}

void VoiceTable::PlayVoice_Stop() {
  if (aSrc) aSrc->stop();
}

void VoiceTable::PlayLoop(LOOP_SOUND v) {
  n2 = static_cast<int>(v);
  if (isOff() || !asLoop || !inTable(loops, n2)) return;
  // Undoes a speed left by PlayLoopSpeed(), so each loop starts at normal pitch.
  asLoop->setPitch(1);
  asLoop->setClip(loops[static_cast<size_t>(n2)]);
  asLoop->play();
}

void VoiceTable::PlayLoopSpeed(float f) {
  if (asLoop) asLoop->setPitch(f);
}

void VoiceTable::PlayLoopStop() {
  if (asLoop) asLoop->stop();
}

void VoiceTable::PlayLoopOneShot(LOOP_SOUND v) {
  n2 = static_cast<int>(v);
  if (isOff() || !asLoop || !inTable(loops, n2)) return;
  // Leaves the source's clip and pitch settings alone, unlike PlayLoop().
  asLoop->playOneShot(loops[static_cast<size_t>(n2)]);
}
