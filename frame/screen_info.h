// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-scene geometry record: screen, canvas and world sizes, the banner's height in each
// space, the play field, and the scene's sound and flight objects. Each scene controller builds
// one when its scene starts (ScreenGeometry::makeScreenInfo) and lends it to its components.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace eng {
class AudioClip;
class Camera;
class Canvas;
class Node;
}  // namespace eng
class SoundPlayer;
class FlightController;
class Spawner;

struct ScreenInfo {
  eng::Camera* cam = nullptr;
  eng::Canvas* cnv = nullptr;
  /// Screen size in pixels when the scene started, and its aspect.
  std::int32_t scrW = 0;
  std::int32_t scrH = 0;
  float WperH = 0;
  /// The canvas's own rectangle, canvas units.
  float cnvW = 0;
  float cnvH = 0;
  eng::Vec2 cnvWHhalf;
  eng::Vec2 scrWHhalf;
  /// Height of the bottom banner strip: screen pixels, canvas units, body-panel units.
  float AdSize = 0;
  float AdSize2 = 0;
  float AdSize2Per = 0;
  /// Visible world width and height, and their halves.
  float X3dLen = 0;
  float Y3dLen = 0;
  float X3dLen2 = 0;
  float Y3dLen2 = 0;
  /// World bounds of the screen; minY is the top of the banner when the scene started, minY2
  /// the bottom of the screen.
  float minX = 0;
  float maxX = 0;
  float minY = 0;
  float maxY = 0;
  float minY2 = 0;
  SoundPlayer* csMainSound = nullptr;
  /// Space objects sound in this scene: the flight. The book and the contact sheet show them
  /// silent, so a cloud there does not announce itself.
  bool objectSounds = false;

  // --- filled by the game scene only ---
  /// The game's body panel in its own unscaled units: the play field before debObjSize.
  float panelSizeW = 0;
  float panelSizeH = 0;
  /// The rocket's steering vector, kept when the finger lifts.
  eng::Vec2 rocketVecV2;
  FlightController* csGameCtrl = nullptr;
  Spawner* csObjCtrl = nullptr;
  float rocketMoveSpeedMax = 0;
  /// Divisor of object sizes and of the play field (a developer setting).
  float debObjSize = 1;
  float moveSpeedDeb = 0;

  /// A screen point (pixels) in canvas units.
  eng::Vec2 scrToCnv(eng::Vec2 v) const;
  /// A canvas length as a world length.
  float SizeChange_Canvas_To_3D(float size) const;

  /// Steps of 10 units from firstPos along v until the point leaves the play field (at most
  /// 10,000 steps); the first step is always taken.
  eng::Vec2 getOutRange(eng::Vec2 v, eng::Vec2 firstPos) const;

  /// On the frame the primary pointer goes down, moves `te` there (z = 0) and restarts it by
  /// switching it off and on again.
  void tapEffect(eng::Node* te) const;

  // --- a space object's sounds: the clips its template names, by the object's own index ---
  using Clips = std::vector<std::shared_ptr<const eng::AudioClip>>;
  /// clips[i] where space objects sound, or null elsewhere and for an index outside the list.
  std::shared_ptr<const eng::AudioClip> objectClip(const Clips& clips, int i) const;
  /// That clip on the overlapping source.
  void playOneShot(const Clips& clips, int i) const;
  /// That clip on the source whose plays cut each other off.
  void playCuttingOff(const Clips& clips, int i) const;
  /// That clip on the overlapping source, only when nothing sounds there.
  void playIfSilent(const Clips& clips, int i) const;

 private:
  /// A sound player, object sounds on and an index inside clips.
  bool canPlay(const Clips& clips, int i) const;
};

/// The record as a block of developer log lines.
void logScreenInfo(const ScreenInfo& si);
