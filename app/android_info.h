// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small services every scene needs, as static helpers: preference wrappers, the sound and
// music switches, the persistent sound object, the language test, random, easing, angle and
// parsing helpers, and developer output.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/screen_geometry.h"
#include "engine/core/math.h"

namespace eng {
class AudioClip;
class Camera;
class Node;
}  // namespace eng
class AudioSourceNode;
class mainSound;
struct ScreenInfo;

// The screen geometry helpers are part of AndroidInfo too (AndroidInfo::makeScreenInfo ...).
class AndroidInfo : public ScreenGeometry {
 public:
  /// 2π in single precision.
  static constexpr float PI2 = 6.2831855f;

  /// Values of the "SE" and "BGM" switches.
  static constexpr int kSwitchOn = 0;
  static constexpr int kSwitchOff = -1;

  /// This frame's own preference keys.
  static constexpr const char* kKeySe = "SE";
  static constexpr const char* kKeyBgm = "BGM";
  static constexpr const char* kKeyFirstPlay = "FIRSTPLAY";
  static constexpr const char* kKeyAppUniqueNo = "APPUNIQUENO";

  /// Name and resource of the persistent object that carries the fade and the sound.
  static constexpr const char* kSoundObjectName = "FadeManager";
  static constexpr const char* kSoundObjectTemplate = "LoadPrehabs/FadeManager";

  /// True when the game's language is Japanese (the --lang setting or the system language).
  static bool isJapanLang();

  // --- preferences: read with a default; set* saves at once, *NoSave waits for setPPsave ---
  static int getPPint(std::string_view s, int def);
  static float getPPfloat(std::string_view s, float def);
  static std::string getPPstring(std::string_view s, std::string_view def);
  static void setPPint(std::string_view s, int v);
  static void setPPfloat(std::string_view s, float v);
  static void setPPstring(std::string_view s, std::string_view v);
  static void setPPintNoSave(std::string_view s, int v);
  static void setPPfloatNoSave(std::string_view s, float v);
  static void setPPstringNoSave(std::string_view s, std::string_view v);
  static void setPPsave();

  // --- settings and counters ---
  static int getSe();
  static void setSe(int v);
  static int getBgm();
  static void setBgm(int v);
  static bool isOn(int v) { return v == kSwitchOn; }
  /// The toggle of a switch: on becomes off, anything else on.
  static int reverseVal(int v) { return v == kSwitchOn ? kSwitchOff : kSwitchOn; }
  /// Off silences the music source, on gives it full volume; other values leave it.
  static void setBgmVolume(AudioSourceNode* asBgm, int bgm);
  /// Stops the music, gives the source `bgm` and starts it when music is on.
  static void bgmChange(AudioSourceNode* asBgm, std::shared_ptr<const eng::AudioClip> bgm);
  static bool isFirstPlay();
  static void setFirstPlay();
  /// The running serial number (1 on a fresh store), counted on by one and saved.
  static int getAppUniqueNo();
  static int getAppUniqueNo_NoCount();

  /// Finds (or creates) the persistent sound object, hands out its sound player and music
  /// source, and starts the music of `bgmNo` unless it already plays, is switched off or the
  /// number's stop flag is set. Returns the object, or null when it cannot be made.
  static eng::Node* getSeBgm(mainSound*& snd, AudioSourceNode*& asBgm, int bgmNo);

  // --- random ---
  /// 0 … max−1 in random order (Fisher–Yates).
  static std::vector<int> getRandomNums(int max);
  /// 0 … num−1 mixed by three passes of swaps with the engine's generator.
  static std::vector<int> makeRandomInt(int num);
  /// A uniform value in [f, t] whose sign is flipped half of the time.
  static float getPlusMinusRange(float f, float t);

  // --- easing from s to e by progress t: smoothstep, ease-in (t²), ease-out ((2 − t)t) ---
  static float myLerp1(float s, float e, float t);
  static eng::Vec2 myLerp1(eng::Vec2 s, eng::Vec2 e, float t);
  static eng::Vec3 myLerp1(eng::Vec3 s, eng::Vec3 e, float t);
  static float myLerp2(float s, float e, float t);
  static eng::Vec2 myLerp2(eng::Vec2 s, eng::Vec2 e, float t);
  static eng::Vec3 myLerp2(eng::Vec3 s, eng::Vec3 e, float t);
  static float myLerp3(float s, float e, float t);
  static eng::Vec2 myLerp3(eng::Vec2 s, eng::Vec2 e, float t);
  static eng::Vec3 myLerp3(eng::Vec3 s, eng::Vec3 e, float t);

  // --- angles and parsing ---
  /// One correction each way towards (−180, 180]: 600 stays 240.
  static float get180(float f);
  /// Direction of v in degrees, through get180.
  static float getDegXY(eng::Vec2 v);
  /// The number the whole text spells (surrounding blanks allowed), else the given default.
  static int tryParse(std::string_view s, int n);
  static float tryParse(std::string_view s, float f);
  static std::int64_t tryParse(std::string_view s, std::int64_t l);
  static void initArrayBool(std::vector<bool>& ary, bool val);
  static int valueCountBool(const std::vector<bool>& ary, bool val);

  // --- developer output; no game behaviour depends on it ---
  static std::string f2(float x);
  static std::string f2(float x, float y);
  static std::string f2(eng::Vec2 v);
  static std::string f5(float f);
  /// One log line with a node's rect transform.
  static void Log(const eng::Node* rect);
  /// One log line with a camera's placement and size.
  static void Log(const eng::Camera* camera);
  /// The scene's geometry record as a block of log lines.
  static void deblogInfo(const ScreenInfo& si);
  // --- scene switching; each returns true, which the caller keeps in its isUpdateDisable ---
  /// The previous scene ("FROMSCENENO", the title when absent).
  static std::string getFromSceneNo();
  /// Writes "FROMSCENENO" and saves at once.
  static void setFromSceneNo(const std::string& s);
  /// Remembers the active scene, fades to sceneNo.
  static bool goScene(const std::string& sceneNo);
  /// Fades to the stored previous scene (sceneNoDef when it is empty) and stores that target.
  static bool goScene2(const std::string& sceneNoDef);
  /// Remembers the active scene, loads sceneNo at once.
  static bool goSceneDirect(const std::string& sceneNo);
  /// Loads sceneNo at once, remembering nothing.
  static bool goSceneNoSave(const std::string& sceneNo);
  /// Stores sceneNo as the one to return to and fades to LoadScene (the loading scene).
  static bool goSceneForceArgSave(const std::string& sceneNo, const std::string& LoadScene);
};
