// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Voice tables of talking characters with their own sources: one for voices, one for loops.
// Face codes (100 and up) name a combination of three faces; the number of eyes a character
// shows picks one of them. Reads the effects switch when Init() is called.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

class AudioSourceNode;

// Members of the bug voices with their values; the names appear in the voice log line.
#define PLOMET_BUG_VOICES(X)                                                                      \
  X(NOTHING, -1) X(CYOU, 0) X(HATHI_CHG, 1) X(HATHI_DOWN, 2) X(KUWA, 3) X(TENTO, 4)               \
  X(HIMA_ROLL, 5) X(HIMA_SWING, 6) X(HIMA_ERASE, 7) X(IMO_ROLL, 8) X(IMO_SWING, 9) X(IMO_WALK, 10) \
  X(KABU, 11) X(KATATU_IN, 12) X(KATATU_SWING, 13) X(KATATU_CHG, 14) X(TONBO_CHG, 15)             \
  X(TONBO_REST, 16) X(KINOKO_SWING, 17) X(KINOKO_ROLL, 18) X(KINOKO_MOVE, 19) X(KINOKO_ERASE, 20) \
  X(FACE_BATU, 21) X(FACE_NIKO, 22) X(FACE_BIKKU, 23) X(KATATU_OUT, 24) X(FACE_BA_NI_BI, 100)     \
  X(FACE_BA_NI, 101) X(FACE_BA_BI, 102) X(FACE_NI_BI, 103) X(FACE_BA, 104) X(FACE_NI, 105)        \
  X(FACE_BI, 106)

class VoiceTable : public eng::Component {
 public:
  enum class COMEOUT { NOTHING = 0, TYPE_A = 1, TYPE_B = 2 };
#define PLOMET_ENUM_MEMBER(name, value) name = value,
  enum class BUG_VOICES { PLOMET_BUG_VOICES(PLOMET_ENUM_MEMBER) };
#undef PLOMET_ENUM_MEMBER
  enum class SEA_VOICES {
    NOTHING = -1, KUJIRA = 0, TAKO = 1, KURAGE = 2, HITODE = 3, KAME = 4, KAME_SWING = 5, KANI = 6,
    IRUKA = 7, SAKANA = 8, FUGU = 9, KAISOU = 10, FACE_BATU = 11, FACE_NIKO = 12, FACE_BIKKU = 13,
    FACE_BA_NI_BI = 100, FACE_BA_NI = 101, FACE_BA_BI = 102, FACE_NI_BI = 103, FACE_BA = 104,
    FACE_NI = 105, FACE_BI = 106
  };
  enum class TRAIN_VOICES {
    NOTHING = -1, TOUCHPOINT = 0, MAKELINE = 1, T1_STOP = 2, T1_RESTART = 3, T1_DRAG = 4,
    T1_BACK = 5, T1_BACK2 = 6, T2_STOP = 7, T2_RESTART = 8, T2_DRAG = 9, T2_BACK = 10, T2_BACK2 = 11
  };
  enum class LOOP_SOUND { NOTHING = -1, T1_DRAGSOUND = 0, T2_DRAGSOUND = 1, TRAIN_DRAG = 2 };

  using Clips = std::vector<std::shared_ptr<const eng::AudioClip>>;

  AudioSourceNode* aSrc = nullptr;
  AudioSourceNode* asLoop = nullptr;
  Clips voicesBugs, voicesTrains, voicesSeas, comeouts, loops;
  int isSound = 0;
  /// The last voice and loop numbers asked for.
  int n = 0;
  int n2 = 0;

  static void describe(eng::Schema<VoiceTable>& s);

  void Init();
  void PlayVoiceBugs(BUG_VOICES v);
  void PlayVoiceSeas(SEA_VOICES v);
  void PlayVoiceTrains(TRAIN_VOICES v);
  /// A face code is mapped to one face voice by the number of eyes `eyeno`.
  void PlayVoiceBugs(BUG_VOICES v, int eyeno);
  void PlayVoiceSeas(SEA_VOICES v, int eyeno);
  void PlayVoiceComeOut(COMEOUT t);
  void PlayVoice_Stop();
  void PlayLoop(LOOP_SOUND v);
  void PlayLoopSpeed(float f);
  void PlayLoopStop();
  void PlayLoopOneShot(LOOP_SOUND v);

  /// The member name of a bug voice, or its number when it is no member.
  static std::string bugVoiceName(int v);

 private:
  bool isOff() const;
  void playVoice(const Clips& table, int v);
};
