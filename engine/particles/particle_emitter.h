// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A particle effect on a node: runs a ParticleSimulation each frame and draws every live
// particle as a square sprite of its size and colour, tinted by the graphic's colour.
//
// Sizes, speeds and gravity are in the node's own space: world units for nodes in the world,
// canvas units under a canvas. Local particles (worldSpace off) move, turn and scale with the
// node. World-space particles stay where they were emitted when the node moves on; they live
// in the space of the node's root (the world, or the canvas under a canvas), so the node's own
// scale does not change them; with `simulationSpace` set they live in that node's space
// instead, and are carried along when it moves (smoke left on scrolling ground).

#include <memory>
#include <optional>
#include <vector>

#include "engine/particles/particle_settings_field.h"
#include "engine/particles/particle_simulation.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace eng {

class ParticleEmitter : public Graphic {
 public:
  ParticleSettings settings;
  /// Drawn for every particle; null draws plain white squares.
  std::shared_ptr<Sprite> sprite;
  /// Plays whenever the node becomes active and enabled.
  bool playOnAwake = true;
  bool worldSpace = false;
  /// With worldSpace: the node whose space the particles live in; null for the root's.
  Node* simulationSpace = nullptr;

  ParticleEmitter();
  static void describe(Schema<ParticleEmitter>& s);

  void onEnable() override;
  void update() override;
  void draw(DrawContext& context, const Mat4& toRenderer) override;

  // The simulation is made from `settings` on first use; later changes to them do not apply.
  void play();
  void stop();
  void clear();
  void restart();
  void setRate(float perSecond);
  /// Emitting, or still showing particles.
  bool isAlive() const;
  /// The live particles, in the space described above.
  const std::vector<Particle>& particles();

 private:
  ParticleSimulation& simulation();
  /// Root space → world, where world-space particles live.
  Mat4 particleSpaceToWorld() const;
  Vec2 emitterPosition() const;

  std::optional<ParticleSimulation> simulation_;
};

}  // namespace eng
