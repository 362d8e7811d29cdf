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
  static constexpr float kSpawnDistancePerHalfCanvas = 1.5f;
  static constexpr float kRemoveDistancePerHalfCanvas = 2.4f;
  static constexpr float kFirstSpawnDelay = 3.0f;
  static constexpr float kStartHeading = 90.0f;
  /// New groups appear ahead of the rocket within this many degrees either side.
  static constexpr float kSpawnAngleSpread = 30.0f;
  /// Each copy of a group turns this far further round the spiral, and steps out by
  /// groupSpacing / kGroupStepDivisor.
  static constexpr float kGroupTurnMin = 45.0f;
  static constexpr float kGroupTurnMax = 75.0f;
  static constexpr float kGroupStepDivisor = 10.0f;
  /// The developer panel shows objects closer, within a narrower angle.
  static constexpr float kDevDistanceDivisor = 2.5f;
  static constexpr float kDevAngleSpread = 15.0f;
  /// Random picks in a row that may name a number without a template before giving up.
  static constexpr int kMaxPickDraws = 200;

  /// The template of a catalog number.
  static std::string templateName(int no);

  // --- scene fields ---
  /// The layer the objects are made on.
  eng::Node* objectLayer = nullptr;
  /// The developer panel: its "Test"/"Game" label, which templates each button steps through,
  /// each button's counter, its buttons and the panel that holds the mode switch.
  eng::Text* modeLabel = nullptr;
  std::vector<DevSpawnRow> devRows;
  std::vector<eng::Text*> devCounters;
  /// Only the developer buttons make objects ("Test"); no automatic spawning.
  bool manualSpawning = false;
  eng::Node* devButtons = nullptr;
  eng::Node* devModePanel = nullptr;

  // --- state ---
  /// Templates by catalog number; empty where a number has none.
  std::vector<eng::TemplateRef> templates;
  /// The live objects.
  std::vector<SpaceObject*> objects;
  ScreenInfo* screenInfo = nullptr;
  /// How far ahead of the rocket a group appears, and how far away an object is removed.
  float spawnDistance = 0;
  float removeDistance = 0;
  /// The recent picks (catalog number, variant) that the random pick avoids.
  std::vector<Vector2Int> recentPicks;
  /// The random pick's generators of category, catalog number and variant.
  std::mt19937 categoryRandom;
  std::mt19937 numberRandom;
  std::mt19937 variantRandom;
  bool running = true;
  /// Seconds before the first group appears.
  float firstSpawnDelay = kFirstSpawnDelay;
  /// The rocket's place and heading at the last pass.
  eng::Vec2 lastRocketPos;
  float lastHeading = kStartHeading;
  /// Per developer button: the variant it shows next and how many it steps through.
  std::int32_t devButtonCount = 0;
  std::vector<std::int32_t> devButtonSteps;
  std::vector<std::int32_t> devButtonVariants;

  static void describe(eng::Schema<Spawner>& s);

  /// At scene start, with the scene's geometry record (kept by reference).
  void setUp(ScreenInfo& s);
  /// Pauses (false) or resumes (true) every object and the spawning.
  void setRunning(bool on);
  /// The per-frame pass: shifts every object by -v, removes the ended and far ones and makes
  /// the next group ahead of the rocket (its heading and anchored position).
  void moveObjects(eng::Vec2 v, float heading, eng::Vec2 rocketPos);
  /// Chooses what comes next (research request, first-play queue, random pick) and makes it.
  void makeObject(eng::Vec2 pos);
  /// Makes the group of (no, no2) around pos.
  void makeObject(eng::Vec2 pos, int no, int no2);
  /// Makes one object and adds it to the list; null when the number has no usable template.
  SpaceObject* makeOne(int no, int no2, eng::Vec2 pos, bool exemptFromRemoval);
  /// makeOne for callers outside the spawner; the new object's rectangle, or null.
  eng::Node* makeObjectRect(int no, int no2, eng::Vec2 pos, bool exemptFromRemoval);
  /// Destroys every live object and empties the list.
  void deleteObjects();

  /// Whether catalog number no has a template.
  bool hasTemplate(int no) const;

  // --- developer tools ---
  void setUpDevPanel(eng::Node* buttons, eng::Node* modePanel);
  void showMode();
  void showDevCounters();
  /// Deletes the objects and makes the next variant of developer button `button` close ahead.
  void showTemplate(int button);
  /// Switches between the game's own spawning and the developer buttons.
  void toggleManualSpawning();
  /// Logs the recent picks.
  void logRecentPicks();
  /// showTemplate for a developer button's named message (the button number as text).
  void PushDebugDisp(std::string_view button);

 private:
  void loadTemplates();
  /// The random pick, drawn again while it names a number without a template.
  bool pickWithTemplate(int& no, int& no2);
  /// beforeRemoval, destroy the node and drop entry i of the list.
  void removeAt(std::size_t i);
  float uniform(float min, float max);
};
