// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spawner of the game scene: decides what appears next and where, keeps the live space
// objects, shifts them opposite to the rocket's motion, removes the far ones and makes the next
// group once the list has run empty. Its developer panel shows any template on demand.
//
// The object templates are "objects/<catalog number, three digits>"; a number without a
// template is never made.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "frame/screen_info.h"
#include "catalog/vector2_int.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/node.h"
#include "objects/dev_spawn_row.h"

namespace eng {
class Text;
}
class SpaceObject;

class Spawner : public eng::Component {
 public:
  static constexpr float kMakeLengthPerHalfCanvas = 1.5f;
  static constexpr float kOutLengthPerHalfCanvas = 2.4f;
  static constexpr float kFirstOutTime = 3.0f;
  static constexpr float kStartHeading = 90.0f;
  /// New groups appear ahead of the rocket within this many degrees either side.
  static constexpr float kMakeAngleSpread = 30.0f;
  /// Each copy of a group turns this far further round the spiral, and steps out by
  /// lotSize / kLotStepDivisor.
  static constexpr float kLotTurnMin = 45.0f;
  static constexpr float kLotTurnMax = 75.0f;
  static constexpr float kLotStepDivisor = 10.0f;
  /// The developer panel shows objects closer, within a narrower angle.
  static constexpr float kDebugDistanceDivisor = 2.5f;
  static constexpr float kDebugAngleSpread = 15.0f;
  /// Random picks in a row that may name a number without a template before giving up.
  static constexpr int kMaxPickDraws = 200;

  /// The template of a catalog number.
  static std::string templateName(int no);

  // --- scene fields ---
  eng::Node* parObjects = nullptr;
  std::string _debcomment = "----- for debug setting -----";
  eng::Text* btnTxt = nullptr;
  std::vector<DevSpawnRow> debInfo;
  std::vector<eng::Text*> txts;
  bool isDebugMode = false;
  eng::Node* panelAdbtns = nullptr;
  eng::Node* panelDebugMode = nullptr;

  // --- state ---
  /// Templates by catalog number; empty where a number has none.
  std::vector<eng::TemplateRef> prehabs;
  std::vector<SpaceObject*> lstObjects;
  ScreenInfo* scrInfo = nullptr;
  float makeLength = 0;
  float outLength = 0;
  std::vector<Vector2Int> makedList;
  std::mt19937 rand_cate;
  std::mt19937 rand_no1;
  std::mt19937 rand_no2;
  bool isAllRun = true;
  std::int32_t mi = 0;
  eng::Vec2 uV2;
  float firstOutTime = kFirstOutTime;
  eng::Vec2 rPosBk;
  float degBk = kStartHeading;
  std::int32_t btnMax = 0;
  std::vector<std::int32_t> btnNums;
  std::vector<std::int32_t> btnNumsMax;
  std::int32_t debNum = 0;

  static void describe(eng::Schema<Spawner>& s);

  /// At scene start, with the scene's geometry record (kept by reference).
  void Init(ScreenInfo& s);
  /// Pauses (false) or resumes (true) every object and the spawning.
  void objectsRun(bool isMove);
  /// The per-frame pass: shifts every object by -v, removes the ended and far ones and makes
  /// the next group ahead of the rocket (heading deg, anchored position rPos).
  void moveObjects(eng::Vec2 v, float deg, eng::Vec2 rPos);
  /// Chooses what comes next (research request, first-play queue, random pick) and makes it.
  void makeObject(eng::Vec2 pos);
  /// Makes the group of (no, no2) around pos.
  void makeObject(eng::Vec2 pos, int no, int no2);
  /// Makes one object and adds it to the list; null when the number has no usable template.
  SpaceObject* makeOne(int no, int no2, eng::Vec2 pos, bool isDestroyDisable);
  /// makeOne for callers outside the spawner; the new object's rectangle, or null.
  eng::Node* makeObjectFromOuter(int no, int no2, eng::Vec2 pos, bool isDestroyDisable);
  /// Destroys every live object and empties the list.
  void DeleteObjects();

  /// Whether catalog number no has a template.
  bool hasTemplate(int no) const;

  // --- developer tools ---
  void DebInit(eng::Node* pab, eng::Node* pdm);
  void setBtn();
  void setTextCount();
  void _DebugDisp(int no);
  void _DebugMode();
  void _DebugModeEz();
  /// _DebugDisp for a developer button's named message (the button number as text).
  void PushDebugDisp(std::string_view no);

 private:
  void loadPrehabs();
  /// The random pick, drawn again while it names a number without a template.
  bool pickWithTemplate(int& no, int& no2);
  /// MyDestroy, destroy the node and drop entry i of the list.
  void removeAt(std::size_t i);
  float uniform(float min, float max);
};
