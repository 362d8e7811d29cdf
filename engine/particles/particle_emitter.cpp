// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/particles/particle_emitter.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace eng {

// Ties a ParticleSimulation to a scene node: update() advances it by the frame's game time, and
// draw() turns each live particle into one quad. The simulation is made on demand, so update(),
// draw() and isAlive() leave an emitter nobody has used yet without one. Emission and drawing both
// rely on particleSpaceToWorld(), update() through its inverse, so the two must agree on the space
// or particles appear away from the node.
ParticleEmitter::ParticleEmitter() {
  raycastTarget = false;  // particles never catch a finger
}

void ParticleEmitter::describe(Schema<ParticleEmitter>& s) {
  s.field("settings", &ParticleEmitter::settings)
      .field("sprite", &ParticleEmitter::sprite)
      .field("color", &ParticleEmitter::color)
      .field("playOnAwake", &ParticleEmitter::playOnAwake)
      .field("worldSpace", &ParticleEmitter::worldSpace)
      .field("simulationSpace", &ParticleEmitter::simulationSpace)
      .message("Play", &ParticleEmitter::play)
      .message("Stop", &ParticleEmitter::stop);
}
PLOMET_COMPONENT(ParticleEmitter);

ParticleSimulation& ParticleEmitter::simulation() {
  // Even stop() or particles() gets here, so settings must be filled in before any of them.
  if (!simulation_) simulation_.emplace(settings, std::mt19937(runtime().random()));
  return *simulation_;
}

void ParticleEmitter::onEnable() {
  // If emission was still on, play() changes nothing and the loop carries on where it was.
  if (playOnAwake) play();
}

void ParticleEmitter::play() { simulation().play(); }
void ParticleEmitter::stop() { simulation().stop(); }
void ParticleEmitter::clear() { simulation().clear(); }
void ParticleEmitter::restart() { simulation().restart(); }
void ParticleEmitter::setRate(float perSecond) { simulation().setRate(perSecond); }
bool ParticleEmitter::isAlive() const { return simulation_ && simulation_->isAlive(); }
const std::vector<Particle>& ParticleEmitter::particles() { return simulation().particles(); }

Mat4 ParticleEmitter::particleSpaceToWorld() const {
  if (simulationSpace) return simulationSpace->worldMatrix();
  Node* root = node()->root();
  // Without a canvas on the root, the identity makes particle space the world itself.
  return root->getComponent<Canvas>() ? root->worldMatrix() : Mat4{};
}

Vec2 ParticleEmitter::emitterPosition() const {
  // Local particles start at the node's origin; its matrix is applied only when drawing.
  if (!worldSpace) return {};
  Vec3 world = node()->worldPosition();
  return particleSpaceToWorld().inverse().transformPoint(world).xy();
}

void ParticleEmitter::update() {
  if (simulation_) simulation_->update(gameTime().deltaTime, emitterPosition());
}

void ParticleEmitter::draw(DrawContext& ctx, const Mat4& toRenderer) {
  if (!simulation_ || simulation_->particles().empty() || color.a <= 0) return;
  const std::vector<Particle>& live = simulation_->particles();
  // Read right to left: particle space to world, world to node, node to renderer. With an
  // unscaled, unturned node at x = 5, a particle at world x = 3 becomes -2 in the node's space.
  Mat4 m = worldSpace ? toRenderer * node()->worldMatrix().inverse() * particleSpaceToWorld()
                      : toRenderer;
  SDL_Texture* texture = nullptr;
  if (sprite) {
    // One raster serves every particle, sharp enough for the largest.
    float largest = 0;
    for (const Particle& p : live) largest = std::max(largest, p.size);
    // At 100 pixels per unit, a largest size of 0.5 asks for a 50 pixel raster.
    float pixels = m.transformVector({largest, 0, 0}).length();
    texture = sprite->texture(ctx.renderer, {pixels, pixels});
    if (!texture) return;
  }
  for (const Particle& p : live) {
    float half = p.size / 2;
    // Corners are offset before the transform, so each square turns and scales with m.
    auto at = [&](float dx, float dy) {
      return m.transformPoint({p.position.x + dx, p.position.y + dy, 0}).xy();
    };
    Color tint = p.color * color;
    // Texture v runs downwards, particle y upwards.
    ScreenVertex quad[4] = {
        {at(-half, -half), {0, 1}, tint},
        {at(half, -half), {1, 1}, tint},
        {at(half, half), {1, 0}, tint},
        {at(-half, half), {0, 0}, tint},
    };
    ctx.renderer.drawQuad(texture, quad);
  }
}

}  // namespace eng
