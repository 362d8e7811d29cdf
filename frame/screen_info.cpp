// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/screen_info.h"

#include "frame/screen_geometry.h"
#include "engine/particles/particle_emitter.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "sound/sound_player.h"
#include "engine/core/log.h"

namespace {

// How far getOutRange moves per step, and how many steps it tries at most.
constexpr float kOutRangeStep = 10;
// The cap also ends the search when the direction is zero and the point never moves.
constexpr int kOutRangeMaxSteps = 10000;
// Directions shorter than this count as no direction.
constexpr float kMinDirectionLength = 1e-5f;

}  // namespace

eng::Vec2 ScreenInfo::scrToCnv(eng::Vec2 v) const {
  return v.scaled({cnvW / static_cast<float>(scrW), cnvH / static_cast<float>(scrH)});
}

// The canvas height spans Y3dLen, so with cnvH 1334 and Y3dLen 10 a length of 133.4 becomes 1.
float ScreenInfo::SizeChange_Canvas_To_3D(float size) const { return size * Y3dLen / cnvH; }

eng::Vec2 ScreenInfo::getOutRange(eng::Vec2 v, eng::Vec2 firstPos) const {
  // Normalising makes every step 10 units long, however long v is.
  const eng::Vec2 dir = v.length() > kMinDirectionLength ? v.normalized() : eng::Vec2{};
  // A debObjSize of 2 halves the field: a panel 750 wide gives halfW 187.5. It must not be zero.
  const float halfW = panelSizeW / debObjSize / 2, halfH = panelSizeH / debObjSize / 2;
  auto inside = [&](eng::Vec2 p) { return p.x >= -halfW && p.x < halfW && p.y >= -halfH && p.y < halfH; };
  eng::Vec2 p = firstPos;
  for (int step = 0; step < kOutRangeMaxSteps; ++step) {
    // Moving before testing means a start outside the field still takes one step. With halfW 375,
    // going right from x = 0 passes 370 and stops at 380, so the result can lie up to a step
    // beyond the edge.
    p += dir * kOutRangeStep;
    if (!inside(p)) break;
  }
  return p;
}

void ScreenInfo::tapEffect(eng::Node* te) const {
  if (!te) return;
  const eng::Input& input = eng::runtime().input;
  if (!input.mouseButtonDown()) return;
  // The depth is set to 0 because scrToWld returns the camera's.
  te->setWorldPosition(ScreenGeometry::chgV3z(ScreenGeometry::scrToWld(*this, input.mousePosition()), 0));
  // Switched off first, since an effect still active from the last tap would see no change.
  te->setActive(false);
  te->setActive(true);
  // Switching an emitter back on only resumes it; a tap starts its burst afresh.
  std::vector<eng::ParticleEmitter*> emitters;
  te->getComponentsInChildren(emitters);
  for (eng::ParticleEmitter* e : emitters) e->restart();
}

std::shared_ptr<const eng::AudioClip> ScreenInfo::objectClip(const Clips& clips, int i) const {
  if (!objectSounds || i < 0 || i >= static_cast<int>(clips.size())) return nullptr;
  return clips[static_cast<size_t>(i)];
}

// The playing methods ask this before using csMainSound, so that pointer is never followed when
// null. A null clip inside the list still passes and reaches the player.
bool ScreenInfo::canPlay(const Clips& clips, int i) const {
  return csMainSound && objectSounds && i >= 0 && i < static_cast<int>(clips.size());
}

void ScreenInfo::playOneShot(const Clips& clips, int i) const {
  if (canPlay(clips, i)) csMainSound->PlaySoundSE(objectClip(clips, i));
}

void ScreenInfo::playCuttingOff(const Clips& clips, int i) const {
  if (canPlay(clips, i)) csMainSound->PlaySoundSE2(objectClip(clips, i));
}

// Whether the source is silent is left to PlaySoundSEifStop; only the player, the switch and the
// index are checked here.
void ScreenInfo::playIfSilent(const Clips& clips, int i) const {
  if (canPlay(clips, i)) csMainSound->PlaySoundSEifStop(objectClip(clips, i));
}

void logScreenInfo(const ScreenInfo& si) {
  eng::logInfo("-(ScreenInfo)-------------------------------------\n", "Scr X,Y=(", si.scrW, ",", si.scrH,
               "), Per=", si.WperH, "\nCan W,H=(", si.cnvW, ",", si.cnvH, ")\n3D  W,H=(", si.X3dLen, ",",
               si.Y3dLen, ")\n3D(Max) X=(", si.minX, ",", si.maxX, ") Y=(", si.minY, "[", si.minY2, "],",
               si.maxY, ")\nAd 2D,L=(", si.AdSize, ",", si.AdSize2, ")\n", std::string(50, '-'));
}
